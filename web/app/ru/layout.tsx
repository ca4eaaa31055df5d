import { layoutRoute } from '@/components/site/frame/routes';

const route = layoutRoute('ru');
export const metadata = route.metadata;
export default route.Layout;
