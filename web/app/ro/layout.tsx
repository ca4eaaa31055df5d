import { layoutRoute } from '@/components/site/frame/LocaleRootLayout';

const route = layoutRoute('ro');
export const metadata = route.metadata;
export default route.Layout;
