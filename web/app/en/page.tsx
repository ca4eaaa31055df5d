import { homeRoute } from '@/components/site/frame/workspaceRoutes';

const route = homeRoute('en');
export const metadata = route.metadata;
export default route.Page;
