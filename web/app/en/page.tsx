import { homeRoute } from '@/components/site/frame/routes';

const route = homeRoute('en');
export const metadata = route.metadata;
export default route.Page;
