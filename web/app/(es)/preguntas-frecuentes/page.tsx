import { faqRoute } from '@/components/site/frame/faqRoute';

const route = faqRoute('es');
export const metadata = route.metadata;
export default route.Page;
