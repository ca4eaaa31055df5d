// Colour filters for the PDF renderer where there is no DOM (the engine
// worker). The renderer expresses transfer functions and soft masks (luminosity,
// or alpha with a transfer function) as SVG filters that it sets as a canvas
// `filter`; a worker has no SVG. Here the filter factory hands out tokens
// instead, and every 2D context the renderer draws on in the worker carries a
// `filter` of its own that applies a token's effect in pixels:
// - a transfer function maps the colour of each draw (a solid colour directly,
//   an image pixel by pixel, a gradient or pattern through a scratch layer);
// - a soft mask turns the mask's pixels into coverage before it is applied.
// The effects match the renderer's SVG filters (sRGB, discrete 256-entry tables).

type Table = ArrayLike<number>;

type FilterSpec =
  | { kind: 'transfer'; red: Table; green: Table; blue: Table }
  | { kind: 'alpha'; alpha: Table }
  | { kind: 'luminosity'; alpha: Table | null };

const filters = new Map<string, FilterSpec>();
let nextFilterId = 0;

function register(spec: FilterSpec): string {
  const token = `url(#orvane-filter-${nextFilterId++})`;
  filters.set(token, spec);
  return token;
}

/**
 * The renderer's filter factory for the engine worker: the same calls as its
 * DOM factory, answering tokens that contexts with `installFilterEmulation` apply.
 * High-contrast filters are not used by the export and stay "none".
 */
export class PixelFilterFactory {
  private readonly tokens = new Map<unknown, string>();

  // The renderer passes { docId, ownerDocument }; neither is needed here.
  constructor(_options?: unknown) {}

  private remember(key: unknown, make: () => FilterSpec): string {
    let token = this.tokens.get(key);
    if (!token) {
      token = register(make());
      this.tokens.set(key, token);
    }
    return token;
  }

  addFilter(maps: Table[] | null | undefined): string {
    if (!maps || maps.length === 0) return 'none';
    return this.remember(maps, () =>
      maps.length === 1
        ? { kind: 'transfer', red: maps[0], green: maps[0], blue: maps[0] }
        : { kind: 'transfer', red: maps[0], green: maps[1], blue: maps[2] },
    );
  }

  addAlphaFilter(map: Table | null | undefined): string {
    if (!map) return 'none';
    return this.remember(map, () => ({ kind: 'alpha', alpha: map }));
  }

  addLuminosityFilter(map: Table | null | undefined): string {
    return this.remember(map ?? 'luminosity', () => ({ kind: 'luminosity', alpha: map ?? null }));
  }

  addHCMFilter(): string {
    return 'none';
  }

  addHighlightHCMFilter(): string {
    return 'none';
  }

  destroy(): void {
    for (const token of this.tokens.values()) filters.delete(token);
    this.tokens.clear();
  }
}

/** Applies a filter to RGBA pixels (not premultiplied) in place. */
export function applyFilterToPixels(spec: FilterSpec, data: Uint8ClampedArray | Uint8Array): void {
  const n = data.length;
  if (spec.kind === 'transfer') {
    const { red, green, blue } = spec;
    for (let i = 0; i < n; i += 4) {
      data[i] = red[data[i]];
      data[i + 1] = green[data[i + 1]];
      data[i + 2] = blue[data[i + 2]];
    }
  } else if (spec.kind === 'alpha') {
    const { alpha } = spec;
    for (let i = 3; i < n; i += 4) data[i] = alpha[data[i]];
  } else {
    const { alpha } = spec;
    for (let i = 0; i < n; i += 4) {
      // alpha = 0.3 R + 0.59 G + 0.11 B, as the renderer's colour matrix.
      const luminosity = Math.round(0.3 * data[i] + 0.59 * data[i + 1] + 0.11 * data[i + 2]);
      data[i] = data[i + 1] = data[i + 2] = 0;
      data[i + 3] = alpha ? alpha[Math.min(255, luminosity)] : Math.min(255, luminosity);
    }
  }
}

type Context2D = OffscreenCanvasRenderingContext2D | CanvasRenderingContext2D;
type Drawable = CanvasImageSource & { width: number | SVGAnimatedLength; height: number | SVGAnimatedLength };

function scratch(width: number, height: number): { canvas: OffscreenCanvas; context: OffscreenCanvasRenderingContext2D } {
  const canvas = new OffscreenCanvas(Math.max(1, width), Math.max(1, height));
  const context = canvas.getContext('2d', { willReadFrequently: true }) as OffscreenCanvasRenderingContext2D;
  return { canvas, context };
}

/** A filtered copy of (part of) an image. */
function filteredImage(spec: FilterSpec, image: Drawable, sx: number, sy: number, sw: number, sh: number): OffscreenCanvas {
  const width = Math.max(1, Math.ceil(sw));
  const height = Math.max(1, Math.ceil(sh));
  const { canvas, context } = scratch(width, height);
  context.drawImage(image, sx, sy, sw, sh, 0, 0, sw, sh);
  const pixels = context.getImageData(0, 0, width, height);
  applyFilterToPixels(spec, pixels.data);
  context.putImageData(pixels, 0, 0);
  return canvas;
}

const sideOf = (value: number | SVGAnimatedLength): number =>
  typeof value === 'number' ? value : value.baseVal.value;

/** "#rrggbb" or "rgb(a)(r, g, b[, a])" as numbers; null for anything else. */
export function parseCssColour(text: string): [number, number, number, number] | null {
  let m = /^#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})$/i.exec(text);
  if (m) return [parseInt(m[1], 16), parseInt(m[2], 16), parseInt(m[3], 16), 1];
  m = /^rgba?\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*(?:,\s*([\d.]+)\s*)?\)$/i.exec(text);
  if (m) return [Number(m[1]), Number(m[2]), Number(m[3]), m[4] === undefined ? 1 : Number(m[4])];
  return null;
}

function mapColour(spec: Extract<FilterSpec, { kind: 'transfer' }>, style: string): string | null {
  const colour = parseCssColour(style);
  if (!colour) return null;
  const [r, g, b, a] = colour;
  return `rgba(${spec.red[r]}, ${spec.green[g]}, ${spec.blue[b]}, ${a})`;
}

const EMULATED = Symbol.for('orvane.filterEmulation');

type Native = ReturnType<typeof nativeDrawing>;
type ActiveFilter = () => FilterSpec | undefined;

/** The prototype's own drawing calls, kept before the context's are replaced. */
function nativeDrawing(proto: Context2D) {
  return {
    save: proto.save,
    restore: proto.restore,
    drawImage: proto.drawImage as (...args: unknown[]) => void,
    fill: proto.fill as (...args: unknown[]) => void,
    stroke: proto.stroke as (...args: unknown[]) => void,
    fillRect: proto.fillRect,
    strokeRect: proto.strokeRect,
    fillText: proto.fillText as (...args: unknown[]) => void,
    strokeText: proto.strokeText as (...args: unknown[]) => void,
  };
}

/**
 * Gives the context a `filter` of its own, saved and restored with the rest
 * of its state: a token is kept here (the native filter stays "none"), any
 * other value goes to the context. Answers the filter in effect, if a token.
 */
function trackFilter<T extends Context2D>(ctx: T, proto: Context2D, native: Native): ActiveFilter {
  const filterDescriptor = Object.getOwnPropertyDescriptor(proto, 'filter');
  const setNativeFilter = (value: string) => filterDescriptor?.set?.call(ctx, value);
  let current = 'none';
  const stack: string[] = [];
  Object.defineProperty(ctx, 'filter', {
    configurable: true,
    get: () => current,
    set: (value: string) => {
      current = String(value);
      setNativeFilter(filters.has(current) ? 'none' : current);
    },
  });
  ctx.save = function save(this: T) {
    stack.push(current);
    native.save.call(this);
  };
  ctx.restore = function restore(this: T) {
    native.restore.call(this);
    if (stack.length > 0) current = stack.pop()!;
  };
  return () => filters.get(current);
}

/** Images are drawn from a filtered copy of the part of them that is drawn. */
function filterImages<T extends Context2D>(ctx: T, native: Native, active: ActiveFilter) {
  (ctx as Context2D).drawImage = function drawImage(this: T, image: Drawable, ...rest: number[]) {
    const spec = active();
    if (!spec) return native.drawImage.call(this, image, ...rest);
    if (rest.length === 8) {
      const [sx, sy, sw, sh, dx, dy, dw, dh] = rest;
      const copy = filteredImage(spec, image, sx, sy, sw, sh);
      return native.drawImage.call(this, copy, 0, 0, sw, sh, dx, dy, dw, dh);
    }
    const copy = filteredImage(spec, image, 0, 0, sideOf(image.width), sideOf(image.height));
    return native.drawImage.call(this, copy, ...rest);
  } as Context2D['drawImage'];
}

/** Draws on a scratch layer set up like the context, maps its pixels and lays it on the canvas. */
function paintThroughLayer(ctx: Context2D, native: Native, spec: FilterSpec, draw: (on: Context2D) => void) {
  const { width, height } = ctx.canvas;
  const layer = scratch(width, height);
  const on = layer.context;
  on.setTransform(ctx.getTransform());
  on.fillStyle = ctx.fillStyle;
  on.strokeStyle = ctx.strokeStyle;
  on.lineWidth = ctx.lineWidth;
  on.lineCap = ctx.lineCap;
  on.lineJoin = ctx.lineJoin;
  on.miterLimit = ctx.miterLimit;
  on.setLineDash(ctx.getLineDash());
  on.lineDashOffset = ctx.lineDashOffset;
  on.font = ctx.font;
  draw(on);
  const pixels = on.getImageData(0, 0, width, height);
  applyFilterToPixels(spec, pixels.data);
  on.putImageData(pixels, 0, 0);
  native.save.call(ctx);
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  native.drawImage.call(ctx, layer.canvas, 0, 0);
  native.restore.call(ctx);
}

/**
 * Shapes and text: a solid colour is mapped as a colour; a gradient or a
 * pattern is drawn on a scratch layer, mapped, and laid on the canvas.
 */
function filterShapes<T extends Context2D>(ctx: T, native: Native, active: ActiveFilter) {
  const paint = (style: 'fillStyle' | 'strokeStyle', draw: (on: Context2D) => void, fallback: () => void) => {
    const spec = active();
    if (!spec || spec.kind !== 'transfer') return fallback();
    const original = ctx[style];
    if (typeof original === 'string') {
      const mapped = mapColour(spec, original);
      if (mapped) {
        ctx[style] = mapped;
        try {
          return fallback();
        } finally {
          ctx[style] = original;
        }
      }
    }
    paintThroughLayer(ctx, native, spec, draw);
  };

  (ctx as Context2D).fill = function fill(this: T, ...args: unknown[]) {
    const withPath = args[0] instanceof Path2D;
    paint(
      'fillStyle',
      (on) => (withPath ? on.fill(args[0] as Path2D, args[1] as CanvasFillRule | undefined) : undefined),
      () => native.fill.apply(this, args),
    );
  } as Context2D['fill'];
  (ctx as Context2D).stroke = function stroke(this: T, ...args: unknown[]) {
    const withPath = args[0] instanceof Path2D;
    paint(
      'strokeStyle',
      (on) => (withPath ? on.stroke(args[0] as Path2D) : undefined),
      () => native.stroke.apply(this, args),
    );
  } as Context2D['stroke'];
  ctx.fillRect = function fillRect(this: T, x: number, y: number, w: number, h: number) {
    paint('fillStyle', (on) => on.fillRect(x, y, w, h), () => native.fillRect.call(this, x, y, w, h));
  };
  ctx.strokeRect = function strokeRect(this: T, x: number, y: number, w: number, h: number) {
    paint('strokeStyle', (on) => on.strokeRect(x, y, w, h), () => native.strokeRect.call(this, x, y, w, h));
  };
  (ctx as Context2D).fillText = function fillText(this: T, ...args: unknown[]) {
    paint(
      'fillStyle',
      (on) => on.fillText(...(args as [string, number, number])),
      () => native.fillText.apply(this, args),
    );
  } as Context2D['fillText'];
  (ctx as Context2D).strokeText = function strokeText(this: T, ...args: unknown[]) {
    paint(
      'strokeStyle',
      (on) => on.strokeText(...(args as [string, number, number])),
      () => native.strokeText.apply(this, args),
    );
  } as Context2D['strokeText'];
}

/**
 * Gives a 2D context a `filter` that understands the tokens of
 * PixelFilterFactory. Other filter values go to the context as they are.
 * Safe to call more than once on the same context.
 */
export function installFilterEmulation<T extends Context2D>(ctx: T): T {
  const target = ctx as T & { [EMULATED]?: true };
  if (target[EMULATED]) return ctx;
  target[EMULATED] = true;
  const proto = Object.getPrototypeOf(ctx) as Context2D;
  const native = nativeDrawing(proto);
  const active = trackFilter(ctx, proto, native);
  filterImages(ctx, native, active);
  filterShapes(ctx, native, active);
  return ctx;
}

/**
 * Makes every 2D context of an OffscreenCanvas carry the filter emulation:
 * for the scratch canvases the renderer creates through the substitute document.
 */
export function emulateFiltersOn(canvas: OffscreenCanvas): OffscreenCanvas {
  const getContext = canvas.getContext.bind(canvas) as (type: string, options?: unknown) => unknown;
  (canvas as unknown as { getContext: typeof getContext }).getContext = (type: string, options?: unknown) => {
    const context = getContext(type, options);
    return type === '2d' && context ? installFilterEmulation(context as OffscreenCanvasRenderingContext2D) : context;
  };
  return canvas;
}
