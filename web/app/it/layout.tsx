import { layoutRoute } from '@/components/site/frame/LocaleRootLayout';

const route = layoutRoute('it');
export const metadata = route.metadata;
export default route.Layout;
