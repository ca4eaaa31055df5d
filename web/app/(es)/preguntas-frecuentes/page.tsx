import { faqRoute } from '@/components/site/frame/routes';

const route = faqRoute('es');
export const metadata = route.metadata;
export default route.Page;
