// Placeholder until compression lands: keeps the engine's seam compiling.
// Not functional; every call fails.
import type { CompressionResult, EngineInput, OperationOptions } from './types';

export async function compressPdf(_input: EngineInput, _options: OperationOptions = {}): Promise<CompressionResult> {
  throw new Error('Failed to compress PDF: compression is not available in this build');
}
