// Route handlers of the site files, rendered once when the site is exported.
import { searchEngineKey, siteBaseUrl } from '@/lib/build-settings';
import { messageCatalogs } from '@/lib/i18n';
import { buildTimestamp, llmsTxt, robotsTxt, sitemapXml, webManifest } from './siteFiles';

function textFile(body: string, contentType: string): Response {
  return new Response(body, { headers: { 'content-type': contentType } });
}

export const sitemapRoute = () =>
  textFile(sitemapXml(siteBaseUrl, buildTimestamp(process.env.SOURCE_DATE_EPOCH)), 'application/xml; charset=utf-8');

export const robotsRoute = () => textFile(robotsTxt(siteBaseUrl), 'text/plain; charset=utf-8');

export const llmsRoute = () => textFile(llmsTxt(siteBaseUrl), 'text/markdown; charset=utf-8');

export const manifestRoute = () =>
  textFile(webManifest(messageCatalogs.en.metadata.site.description), 'application/manifest+json');

/** The key file's route folder is named after the key; a mismatch would publish a file nobody asks for. */
export function keyFileRoute(folderKey: string) {
  if (folderKey !== searchEngineKey) {
    throw new Error(`search-engine key file route is named ${folderKey}, the build setting is ${searchEngineKey}`);
  }
  return () => textFile(searchEngineKey, 'text/plain; charset=utf-8');
}
