export const dynamic = 'force-static';
export { manifestRoute as GET } from '@/components/site/files/routes';
