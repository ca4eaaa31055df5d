import { layoutRoute } from '@/components/site/frame/LocaleRootLayout';

const route = layoutRoute('pt');
export const metadata = route.metadata;
export default route.Layout;
