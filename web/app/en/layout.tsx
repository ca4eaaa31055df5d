import { layoutRoute } from '@/components/site/frame/routes';

const route = layoutRoute('en');
export const metadata = route.metadata;
export default route.Layout;
