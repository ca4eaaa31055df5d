import { faqRoute } from '@/components/site/frame/faqRoute';

const route = faqRoute('it');
export const metadata = route.metadata;
export default route.Page;
