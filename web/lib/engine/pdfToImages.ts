// Placeholder until PDF-to-images lands: keeps the worker's seam compiling.
// Not functional; every call fails.
import type { EngineInput, ImageExportResult, OperationOptions } from './types';

export async function renderPdfToImages(_input: EngineInput, _options: OperationOptions = {}): Promise<ImageExportResult> {
  throw new Error('PDF to images is not available in this build');
}
