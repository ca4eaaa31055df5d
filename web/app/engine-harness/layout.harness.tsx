import type { ReactNode } from 'react';
import PageReady from '../page-ready';

// Root layout of the test-only harness route (the site's locale groups each have their own).
export default function EngineHarnessLayout({ children }: { children: ReactNode }) {
  return (
    <html lang="en">
      <body>
        {children}
        <PageReady />
      </body>
    </html>
  );
}
