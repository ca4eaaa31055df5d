export const dynamic = 'force-static';
export { robotsRoute as GET } from '@/components/site/files/routes';
