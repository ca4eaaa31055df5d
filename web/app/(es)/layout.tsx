import { layoutRoute } from '@/components/site/frame/routes';

const route = layoutRoute('es');
export const metadata = route.metadata;
export default route.Layout;
