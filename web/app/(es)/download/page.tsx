import { downloadRoute } from '@/components/site/frame/routes';

const route = downloadRoute('es');
export const metadata = route.metadata;
export default route.Page;
