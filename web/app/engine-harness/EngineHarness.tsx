'use client';

import { useEffect, useState } from 'react';
import * as engine from '@/lib/engine';
import { PdfEngine } from '@/lib/engine/pdfEngine';
import { renderPageThumbnail } from '@/lib/engine/render';

declare global {
  interface Window {
    orvaneEngine?: typeof engine;
    /** The engine functions themselves, on this thread, for comparisons with the facade. */
    orvaneEngineDirect?: typeof PdfEngine;
    /** Thumbnails drawn on this thread, for comparisons with the worker-drawn ones. */
    orvanePageRender?: { renderPageThumbnail: typeof renderPageThumbnail };
  }
}

export default function EngineHarness() {
  const [ready, setReady] = useState(false);
  useEffect(() => {
    window.orvaneEngine = engine;
    window.orvaneEngineDirect = PdfEngine;
    window.orvanePageRender = { renderPageThumbnail };
    document.documentElement.dataset.engineReady = 'true';
    setReady(true);
  }, []);
  return <main>{ready ? 'engine ready' : 'loading'}</main>;
}
