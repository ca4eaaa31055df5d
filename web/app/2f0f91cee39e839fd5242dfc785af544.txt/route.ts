import { keyFileRoute } from '@/components/site/files/routes';

export const dynamic = 'force-static';
export const GET = keyFileRoute('2f0f91cee39e839fd5242dfc785af544');
