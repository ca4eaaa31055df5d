import { downloadRoute } from '@/components/site/frame/downloadRoute';

const route = downloadRoute('en');
export const metadata = route.metadata;
export default route.Page;
