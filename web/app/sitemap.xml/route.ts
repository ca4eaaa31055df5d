export const dynamic = 'force-static';
export { sitemapRoute as GET } from '@/components/site/files/routes';
