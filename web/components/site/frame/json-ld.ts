import { siteBaseUrl, siteOrigin } from '@/lib/build-settings';

export const schemaContext = 'https://schema.org';

/**
 * JSON text safe to place inside a script element: "<", ">", "&" and the two line
 * separators that end a script line are written as escapes, so no value (a path, a
 * catalogue text) can close the element or break the script.
 */
export function serializeJsonLd(value: unknown): string {
  return JSON.stringify(value)
    .replace(/</g, '\\u003c')
    .replace(/>/g, '\\u003e')
    .replace(/&/g, '\\u0026')
    .replace(/\u2028/g, '\\u2028')
    .replace(/\u2029/g, '\\u2029');
}

export const siteSchemaData = {
  '@context': schemaContext,
  '@type': 'SoftwareApplication',
  name: 'Orvane PDF',
  url: siteBaseUrl,
  image: `${siteBaseUrl}/og-image.png`,
  applicationCategory: 'UtilitiesApplication',
  operatingSystem: 'Any',
  offers: { '@type': 'Offer', price: '0', priceCurrency: 'USD' },
  description:
    '100% In-Browser PDF Suite: Merge, Compress, Split, Extract, Reorder, PDF to Image, and Image to PDF. Zero uploads, 100% local processing.',
  featureList: ['Merge PDF', 'Compress PDF', 'Split PDF', 'Extract Pages', 'Reorder Pages', 'PDF to Image', 'Image to PDF'],
  softwareRequirements: 'Modern Web Browser',
  author: { '@type': 'Organization', name: 'Orvane PDF', url: siteOrigin, logo: `${siteBaseUrl}/icon.png` },
};
