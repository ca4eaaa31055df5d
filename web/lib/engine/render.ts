// Placeholder until page rendering lands: keeps the engine's seam compiling.
// Not functional: thumbnails answer the transparent placeholder.
import type { EngineInput } from './types';

/** A 1 × 1 fully transparent PNG. */
export const placeholderThumbnail =
  'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAQAAAC1HAwCAAAAC0lEQVR4nGNgYAAAAAMAASsJTYQAAAAASUVORK5CYII=';

export async function renderPageThumbnail(_input: EngineInput, _page: number, _width = 160): Promise<string> {
  throw new Error('Page rendering is not available in this build');
}
