#!/usr/bin/env bash
# Compression benchmark against Ghostscript (/ebook) and qpdf; needs gs, qpdf and Chromium.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
cd "$root/web"
export NEXT_TELEMETRY_DISABLED=1
# The engine harness export (out-harness/) hosts the engine in Chromium.
if [ ! -f out-harness/engine-harness/index.html ] || [ -n "$(find lib app -newer out-harness/engine-harness/index.html -print -quit)" ]; then
  npm run build:harness >/dev/null
fi
npx vite-node ../bench/compress/run.ts
