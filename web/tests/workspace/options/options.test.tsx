// @vitest-environment jsdom
import { useState } from 'react';
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, test } from 'vitest';
import type { OperationMode, OperationOptions } from '@/lib/engine/types';
import { messageCatalogs } from '@/lib/i18n/catalogs';
import { defaultOptions, cloneOptions } from '@/components/workspace/options/defaults';
import { ProcessingOptions, editMetadata } from '@/components/workspace/options/ProcessingOptions';
import { ToolInspector } from '@/components/workspace/options/ToolInspector';
import { executeButtonLabel, formatQueueSize } from '@/components/workspace/labels';
import { marginFrom, pagesPerFileFrom } from '@/components/workspace/options/controls';

let latest: OperationOptions = {};

/** The inspector with its options panel, holding the options like the root does. */
function Inspector({ mode, initial }: { mode: OperationMode; initial?: OperationOptions }) {
  const [options, setOptions] = useState<OperationOptions>(() => cloneOptions(initial ?? defaultOptions[mode]));
  latest = options;
  return (
    <ToolInspector
      mode={mode}
      files={[new File(['x'], 'a.pdf')]}
      options={options}
      onOptionsChange={setOptions}
      isProcessing={false}
      onExecute={() => {}}
      executeDisabled={false}
      executeButtonLabel="Run"
      pageCountTotal={0}
    >
      <ProcessingOptions mode={mode} options={options} onOptionsChangeAction={setOptions} />
    </ToolInspector>
  );
}

afterEach(cleanup);

describe('compress controls', () => {
  test('fresh defaults remove metadata; "Balanced" keeps it, "Medium" also clears the annotations flag', () => {
    render(<Inspector mode="compress" />);
    expect(latest.preserveMetadata).toBe(false);
    fireEvent.click(screen.getByRole('button', { name: 'Extreme' }));
    expect(latest).toMatchObject({ compressionLevel: 'high', downscaleImagesDpi: 72, preserveMetadata: false, stripAnnotations: true });
    fireEvent.click(screen.getByRole('button', { name: 'Balanced' }));
    expect(latest).toMatchObject({ compressionLevel: 'medium', downscaleImagesDpi: 150, preserveMetadata: true, stripAnnotations: true });
    expect(screen.getByTestId('advanced-summary').textContent).toBe(
      'Enabled: Strip annotations and comments • Downscale embedded images (150 DPI)',
    );
    fireEvent.click(screen.getByRole('radio', { name: 'Medium' }));
    expect(latest.stripAnnotations).toBe(false);
  });

  test('unchecking the downscale row removes the DPI; the quick box then reads 150 DPI', () => {
    render(<Inspector mode="compress" initial={{ ...defaultOptions.compress, downscaleImagesDpi: 72 }} />);
    fireEvent.click(screen.getByRole('checkbox', { name: /Downscale embedded images/ }));
    expect(latest.downscaleImages).toBe(false);
    expect('downscaleImagesDpi' in latest).toBe(false);
    expect(screen.getByRole('checkbox', { name: 'Downsample images to 150 DPI' })).toBeTruthy();
  });
});

describe('number fields', () => {
  test.each([
    ['2.5', 2],
    ['0', 1],
    ['-3', 1],
    ['', 1],
    ['abc', 1],
    ['12', 12],
  ])('pages per file from %j is %i', (text, value) => {
    expect(pagesPerFileFrom(text)).toBe(value);
  });

  test.each([
    ['200', 200],
    ['0', 0],
    ['-6', 0],
    ['', 0],
    ['7.5', 7.5],
  ])('margin from %j is %d', (text, value) => {
    expect(marginFrom(text)).toBe(value);
  });

  test('the field keeps the draft while typing and stores the rule value on leaving', () => {
    render(<Inspector mode="split" />);
    const field = document.getElementById('split-pages-per-file') as HTMLInputElement;
    fireEvent.focus(field);
    fireEvent.change(field, { target: { value: '' } });
    expect(field.value).toBe('');
    expect(latest.pagesPerFile).toBe(1);
    fireEvent.change(field, { target: { value: '2.5' } });
    expect(latest.pagesPerFile).toBe(2);
    fireEvent.blur(field);
    expect(field.value).toBe('2');
  });
});

describe('other panels', () => {
  test('jpeg keeps the quality and shows the slider; png removes the quality', () => {
    render(<Inspector mode="pdfToImages" />);
    fireEvent.click(screen.getByRole('button', { name: 'JPEG' }));
    expect(latest.imageOutputQuality).toBe(0.9);
    expect(screen.getByTestId('jpeg-quality-badge').textContent).toBe('90%');
    fireEvent.change(document.getElementById('jpeg-quality')!, { target: { value: '0.1' } });
    expect(screen.getByTestId('jpeg-quality-badge').textContent).toBe('10%');
    fireEvent.click(screen.getByRole('radio', { name: 'PNG (lossless)' }));
    expect('imageOutputQuality' in latest).toBe(false);
  });

  test('merge metadata keeps blanks and disappears when both fields are empty', () => {
    expect(editMetadata(undefined, 'title', '  ')).toEqual({ title: '  ' });
    expect(editMetadata({ title: 'T' }, 'author', 'A')).toEqual({ title: 'T', author: 'A' });
    expect(editMetadata({ title: 'T' }, 'title', '')).toBeUndefined();
  });

  test('rotate quick buttons mark the current angle', () => {
    render(<Inspector mode="rotate" />);
    expect(screen.getByRole('button', { name: '+90°' }).getAttribute('aria-pressed')).toBe('true');
    fireEvent.click(screen.getByRole('button', { name: '-90°' }));
    expect(latest.rotationDegrees).toBe(-90);
  });
});

describe('run button label', () => {
  const en = messageCatalogs.en;
  test.each<[OperationMode, number, number, string]>([
    ['extract', 5, 2, 'Extract 5 pages'],
    ['extract', 0, 1, 'Extract 0 pages'],
    ['crop', 0, 1, 'Crop PDF'],
    ['rotate', 1, 1, 'Rotate 1 page'],
    ['reorder', 0, 3, 'Save new order'],
    ['pdfToImages', 0, 1, 'Export images'],
    ['pdfToImages', 0, 3, 'Export 3 PDFs'],
    ['imagesToPdf', 0, 4, 'Create PDF from 4 images'],
    ['merge', 0, 0, 'Merge PDFs'],
    ['merge', 0, 1, 'Process 1 file'],
    ['merge', 0, 2, 'Process 2 files'],
  ])('%s with %i picked and %i files', (mode, picked, files, label) => {
    expect(executeButtonLabel(en, mode, picked, files)).toBe(label);
  });

  test.each([
    [1023, '1023 B'],
    [1536, '1.5 KB'],
    [3407872, '3.25 MB'],
  ])('queue size %i is %s', (bytes, text) => {
    expect(formatQueueSize(bytes)).toBe(text);
  });
});
