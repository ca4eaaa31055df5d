import { homeRoute } from '@/components/site/frame/workspaceRoutes';

const route = homeRoute('it');
export const metadata = route.metadata;
export default route.Page;
