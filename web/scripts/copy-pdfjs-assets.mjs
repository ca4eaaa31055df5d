// Copies the PDF renderer's worker script, CMaps, standard fonts and wasm decoders
// from the installed package into public/, so they are served beside the pages and
// never drift from the package version.
import { cpSync, mkdirSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(import.meta.url);
const root = dirname(require.resolve('pdfjs-dist/package.json'));
const publicDir = join(dirname(fileURLToPath(import.meta.url)), '..', 'public');

mkdirSync(publicDir, { recursive: true });
cpSync(join(root, 'build', 'pdf.worker.min.mjs'), join(publicDir, 'pdf.worker.min.mjs'));
for (const dir of ['cmaps', 'standard_fonts', 'wasm']) {
  rmSync(join(publicDir, dir), { recursive: true, force: true });
  cpSync(join(root, dir), join(publicDir, dir), { recursive: true });
}
