import { homeRoute } from '@/components/site/frame/workspaceRoutes';

const route = homeRoute('ro');
export const metadata = route.metadata;
export default route.Page;
