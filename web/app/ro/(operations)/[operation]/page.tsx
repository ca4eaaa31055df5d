import { operationRoute } from '@/components/site/frame/workspaceRoutes';

const route = operationRoute('ro');
export const dynamicParams = false;
export const generateStaticParams = route.generateStaticParams;
export const generateMetadata = route.generateMetadata;
export default route.Page;
