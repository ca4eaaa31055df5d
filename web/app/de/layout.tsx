import { layoutRoute } from '@/components/site/frame/LocaleRootLayout';

const route = layoutRoute('de');
export const metadata = route.metadata;
export default route.Layout;
