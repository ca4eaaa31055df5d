import { faqRoute } from '@/components/site/frame/routes';

const route = faqRoute('en');
export const metadata = route.metadata;
export default route.Page;
