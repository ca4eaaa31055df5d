// Test-only page: exposes the engine facade as `window.orvaneEngine` for the
// browser tests. The ".harness.tsx" extension is a page extension only when
// ORVANE_ENGINE_HARNESS=1 (see next.config.mjs), so the production export never
// contains this route; the harness build goes to out-harness/ instead of out/.
import EngineHarness from './EngineHarness';

export const metadata = { title: 'Engine harness' };

export default function EngineHarnessPage() {
  return <EngineHarness />;
}
