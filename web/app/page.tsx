import { PdfProcessor } from '@/components/workspace/PdfProcessor';
import { LocaleProvider } from '@/lib/i18n/LocaleProvider';
import { ThemeProvider } from '@/lib/i18n/theme';
import PageReady from './page-ready';

// The start page: the workspace in merge mode with the English interface.
export default function Home() {
  return (
    <LocaleProvider locale="en">
      <ThemeProvider>
        <PdfProcessor initialMode="merge" />
      </ThemeProvider>
      <PageReady />
    </LocaleProvider>
  );
}
