import { homeRoute } from '@/components/site/frame/workspaceRoutes';

const route = homeRoute('hu');
export const metadata = route.metadata;
export default route.Page;
