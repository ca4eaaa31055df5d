// One side of bench/renderer-input-memory.bench.ts, in a process of its own:
// reads a file and hands it to pdf.js ("peer": as the renderer used to; "ours":
// after the renderer's input screen), or only loads both ("idle"). Prints the
// process's peak resident memory and what became of the file, as JSON.
import { readFileSync } from 'node:fs';
import { rendererInputRefusal } from '../../web/lib/engine/input';

const [side, path] = process.argv.slice(-2);

async function main(): Promise<string> {
  const pdfjs = await import('pdfjs-dist/legacy/build/pdf.mjs');
  const bytes = new Uint8Array(readFileSync(path));
  if (side === 'idle') return 'idle';
  if (side === 'ours') {
    const refusal = rendererInputRefusal(bytes);
    if (refusal) return `refused: ${refusal}`;
  }
  try {
    const document = await pdfjs.getDocument({ data: bytes, verbosity: 0 }).promise;
    const pages = document.numPages;
    await document.destroy();
    return `opened, ${pages} pages`;
  } catch (error) {
    return `renderer failed: ${(error as Error).message}`;
  }
}

main().then((outcome) => {
  console.log(JSON.stringify({ outcome, maxRssKiB: process.resourceUsage().maxRSS }));
});
