'use client';

import { useEffect, useState } from 'react';
import * as engine from '@/lib/engine';

declare global {
  interface Window {
    orvaneEngine?: typeof engine;
  }
}

export default function EngineHarness() {
  const [ready, setReady] = useState(false);
  useEffect(() => {
    window.orvaneEngine = engine;
    document.documentElement.dataset.engineReady = 'true';
    setReady(true);
  }, []);
  return <main>{ready ? 'engine ready' : 'loading'}</main>;
}
