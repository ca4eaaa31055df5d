import { downloadMetadata } from './metadata';
import { DownloadPageContent } from '../download/DownloadPageContent';

export function downloadRoute(group: 'es' | 'en') {
  return { metadata: downloadMetadata(group), Page: DownloadPageContent };
}
