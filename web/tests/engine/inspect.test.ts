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
