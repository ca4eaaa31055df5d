import { faqRoute } from '@/components/site/frame/faqRoute';

const route = faqRoute('ru');
export const metadata = route.metadata;
export default route.Page;
