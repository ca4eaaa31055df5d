import { PdfProcessor } from '@/components/workspace/PdfProcessor';

/** The home page is the workspace itself, opened on merge. */
export function HomePageContent() {
  return <PdfProcessor initialMode="merge" />;
}
