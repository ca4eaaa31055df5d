import { operationRoute } from '@/components/site/frame/workspaceRoutes';

const route = operationRoute('it');
export const dynamicParams = false;
export const generateStaticParams = route.generateStaticParams;
export const generateMetadata = route.generateMetadata;
export default route.Page;
