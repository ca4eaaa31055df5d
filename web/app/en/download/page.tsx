import { downloadRoute } from '@/components/site/frame/routes';

const route = downloadRoute('en');
export const metadata = route.metadata;
export default route.Page;
