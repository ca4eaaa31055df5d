import { faqRoute } from '@/components/site/frame/routes';

const route = faqRoute('pt');
export const metadata = route.metadata;
export default route.Page;
