'use client';

import { useEffect } from 'react';

// Tells an embedding shell that the page's scripts have run: the web view's own
// "load finished" fires before the module graph has been evaluated.
export default function PageReady() {
  useEffect(() => {
    document.documentElement.dataset.ready = 'true';
    window.dispatchEvent(new Event('orvane:ready'));
  }, []);
  return null;
}
