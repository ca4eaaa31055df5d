import { homeRoute } from '@/components/site/frame/workspaceRoutes';

const route = homeRoute('pt');
export const metadata = route.metadata;
export default route.Page;
