export const dynamic = 'force-static';
export { llmsRoute as GET } from '@/components/site/files/routes';
