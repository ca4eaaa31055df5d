import { faqRoute } from '@/components/site/frame/faqRoute';

const route = faqRoute('pt');
export const metadata = route.metadata;
export default route.Page;
