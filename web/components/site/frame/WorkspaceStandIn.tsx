'use client';

// TEMPORARY: stands in for the workspace's PdfProcessor until that component lands;
// it shows which operation the route opens so the frame can be exercised end to end.
import type { OperationMode } from '@/lib/i18n';
import { useMessageCatalog } from '@/lib/i18n';

export function PdfProcessor({ initialMode }: { initialMode: OperationMode }) {
  const catalog = useMessageCatalog();
  return (
    <section data-workspace-stand-in data-initial-mode={initialMode} className="p-8">
      <h1 className="text-2xl font-semibold">{catalog.components.footer.operations[initialMode]}</h1>
    </section>
  );
}
