'use client';

import { useEffect } from 'react';

/**
 * A JSON-LD script in the document head, inserted after hydration and owned by the
 * page that renders this: its text follows the given one and it leaves the head when
 * the component unmounts, so a client-side navigation never leaves a former page's
 * structured data behind. `text` must already be safe inside a script element
 * (see serializeJsonLd).
 */
export function HeadJsonLd({ id, text }: { id: string; text: string | null }) {
  useEffect(() => {
    if (!text) return;
    // An element of the same id left by an earlier owner (or by the exported HTML) is replaced.
    document.getElementById(id)?.remove();
    const script = document.createElement('script');
    script.id = id;
    script.type = 'application/ld+json';
    script.text = text;
    document.head.appendChild(script);
    return () => script.remove();
  }, [id, text]);
  return null;
}
