import { faqRoute } from '@/components/site/frame/faqRoute';

const route = faqRoute('fr');
export const metadata = route.metadata;
export default route.Page;
