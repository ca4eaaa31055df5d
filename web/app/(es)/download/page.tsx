import { downloadRoute } from '@/components/site/frame/downloadRoute';

const route = downloadRoute('es');
export const metadata = route.metadata;
export default route.Page;
