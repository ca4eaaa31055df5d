import { homeRoute } from '@/components/site/frame/routes';

const route = homeRoute('es');
export const metadata = route.metadata;
export default route.Page;
