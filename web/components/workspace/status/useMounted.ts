'use client';

import { useEffect, useState } from 'react';

/** False during pre-rendering and the first client render; true once mounted in the browser. */
export function useMounted(): boolean {
  const [mounted, setMounted] = useState(false);
  useEffect(() => setMounted(true), []);
  return mounted;
}
