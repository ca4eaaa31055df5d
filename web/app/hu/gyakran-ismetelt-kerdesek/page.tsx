import { faqRoute } from '@/components/site/frame/routes';

const route = faqRoute('hu');
export const metadata = route.metadata;
export default route.Page;
