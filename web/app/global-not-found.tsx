import type { Metadata } from 'next';
import { notFoundMetadata } from '@/components/site/frame/metadata';

export const metadata: Metadata = notFoundMetadata();

export default function GlobalNotFound() {
  return (
    <html>
      <body>
        <main>
          <h1>404</h1>
        </main>
      </body>
    </html>
  );
}
