import { describe, expect, test } from 'vitest';
import { dispatchWorkerRequest } from '@/lib/engine/pdfEngine';
import { inspectPdf } from '@/lib/engine/inspect';
import { fixture, makePdf } from './helpers';

describe('inspectPdf', () => {
  test.each([
    ['a readable document', async () => makePdf([300, 400, 500]), { pageCount: 3 }],
    ['an owner-password encrypted document', async () => fixture('owner-only-rc4-128-restricted.pdf'), { problem: 'encrypted' }],
    ['a document cut short', async () => fixture('truncated-60pct-classic-xref.pdf'), { pageCount: 0, problem: 'damaged' }],
    ['an empty file', async () => fixture('empty-0-bytes.pdf'), { pageCount: 0, problem: 'damaged' }],
    ['text that is no PDF', async () => new TextEncoder().encode('hello, not a PDF'), { pageCount: 0, problem: 'damaged' }],
  ])('%s', async (_name, make, expected) => {
    const result = await inspectPdf(await make());
    expect(result).toMatchObject(expected);
    if (!('problem' in expected)) expect(result.problem).toBeUndefined();
  });

  test('an encrypted document still tells its page count', async () => {
    const result = await inspectPdf(fixture('owner-only-rc4-128-restricted.pdf'));
    expect(result.pageCount).toBeGreaterThan(0);
  });

  test('the worker answers the "inspect" request', async () => {
    const answer = await dispatchWorkerRequest({ id: '1', mode: 'inspect', files: [fixture('truncated-60pct-classic-xref.pdf')], options: {} });
    expect(answer).toEqual({ pageCount: 0, problem: 'damaged' });
  });
});

describe('pages whose content cannot be read in full', () => {
  test.each<[string, () => Promise<Uint8Array> | Uint8Array, number[] | undefined]>([
    ['page 2 of a groff document with broken Flate data', () => fixture('content-stream-bad-flate.pdf'), [2]],
    ['Flate data cut short (the stream ends early)', () => cutContent(fixture('groff-two-pages.pdf')), [1]],
    ['the same groff document whole', () => fixture('groff-two-pages.pdf'), undefined],
    ['69 pages in object streams (qpdf)', () => fixture('variant-objstm-manpages.pdf'), undefined],
    ['Ghostscript content ending in 0x0D', () => fixture('ghostscript-flate-ends-0d.pdf'), undefined],
  ])('%s', async (_name, make, expected) => {
    const result = await inspectPdf(await make());
    expect(result.problem).toBeUndefined();
    expect(result.damagedPages).toEqual(expected);
  });
});

/** The groff document with its first content stream (page 1's) cut to half its Flate data, its /Length made to match. */
function cutContent(bytes: Uint8Array): Uint8Array {
  const text = Buffer.from(bytes).toString('latin1');
  const stream = /<< \/Filter \/FlateDecode\s*\/Length (\d+)\s*>>\s*stream\r?\n/.exec(text);
  if (!stream) throw new Error('no Flate stream with a direct length');
  const start = stream.index + stream[0].length;
  const half = Math.floor(Number(stream[1]) / 2);
  const head = `${text.slice(0, stream.index)}<< /Filter /FlateDecode /Length ${half} >>\nstream\n`;
  const tail = text.slice(text.indexOf('endstream', start));
  return new Uint8Array(Buffer.from(`${head}${text.slice(start, start + half)}\n${tail}`, 'latin1'));
}
