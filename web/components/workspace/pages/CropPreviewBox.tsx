'use client';

import { useEffect, useRef, useState, type PointerEvent, type RefObject } from 'react';
import { boxFromMargins, clamp, marginsFromBox, spanBox, type Box, type Margins, type Size } from './cropGeometry';

const MAX_BOX_WIDTH = 320;

export interface CropPreviewBoxProps {
  preview: string | null;
  pageSize: Size | null;
  cropMargins: Margins;
  alt: string;
  onCropChangeAction: (margins: Margins) => void;
}

/** The size of an element's content area, kept up to date as it changes. */
function useContentSize(element: RefObject<HTMLDivElement | null>): Size {
  const [size, setSize] = useState<Size>({ width: 0, height: 0 });
  useEffect(() => {
    const current = element.current;
    if (!current) return;
    const measure = () => setSize({ width: current.clientWidth, height: current.clientHeight });
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(current);
    return () => observer.disconnect();
  }, [element]);
  return size;
}

/** A point of a pointer event inside the element's content area, kept within it. */
function pointAt(event: PointerEvent<HTMLDivElement>) {
  const element = event.currentTarget;
  const rect = element.getBoundingClientRect();
  return {
    x: clamp(event.clientX - rect.left - element.clientLeft, 0, element.clientWidth),
    y: clamp(event.clientY - rect.top - element.clientTop, 0, element.clientHeight),
  };
}

/** The page preview with the crop box over it; dragging across it draws a new box. */
export function CropPreviewBox({ preview, pageSize, cropMargins, alt, onCropChangeAction }: CropPreviewBoxProps) {
  const boxElement = useRef<HTMLDivElement>(null);
  // The content area of the preview box scales all pointer work.
  const view = useContentSize(boxElement);
  const [drag, setDrag] = useState<{ x: number; y: number; box: Box } | null>(null);

  const onPointerDown = (event: PointerEvent<HTMLDivElement>) => {
    const { x, y } = pointAt(event);
    event.currentTarget.setPointerCapture?.(event.pointerId);
    setDrag({ x, y, box: { left: x, top: y, width: 0, height: 0 } });
  };
  const onPointerMove = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag) return;
    const { x, y } = pointAt(event);
    setDrag({ ...drag, box: spanBox(drag.x, drag.y, x, y) });
  };
  const onPointerEnd = (event: PointerEvent<HTMLDivElement>) => {
    if (!drag) return;
    const element = event.currentTarget;
    if (pageSize) {
      const margins = marginsFromBox(drag.box, { width: element.clientWidth, height: element.clientHeight }, pageSize);
      if (margins) onCropChangeAction(margins);
    }
    setDrag(null);
    if (element.hasPointerCapture?.(event.pointerId)) element.releasePointerCapture(event.pointerId);
  };

  const shownBox = drag ? drag.box : pageSize ? boxFromMargins(cropMargins, pageSize, view) : null;
  const aspect = pageSize ? pageSize.width / pageSize.height : 3 / 4;

  return (
    <div
      ref={boxElement}
      data-testid="crop-preview"
      onPointerDown={onPointerDown}
      onPointerMove={onPointerMove}
      onPointerUp={onPointerEnd}
      onPointerCancel={onPointerEnd}
      className="relative w-full cursor-crosshair select-none overflow-hidden bg-slate-100 dark:bg-slate-800"
      style={{ maxWidth: MAX_BOX_WIDTH, aspectRatio: String(aspect), touchAction: 'none' }}
    >
      {preview && (
        // eslint-disable-next-line @next/next/no-img-element
        <img src={preview} alt={alt} draggable={false} className="pointer-events-none absolute inset-0 h-full w-full object-contain" />
      )}
      {shownBox && (
        <>
          <div className="pointer-events-none absolute inset-0 bg-black/40" />
          <div
            data-testid="crop-box"
            className="pointer-events-none absolute outline outline-2 outline-emerald-500"
            style={{ left: shownBox.left, top: shownBox.top, width: shownBox.width, height: shownBox.height }}
          >
            {['-left-1 -top-1', '-right-1 -top-1', '-left-1 -bottom-1', '-right-1 -bottom-1'].map((place) => (
              <span key={place} className={`absolute h-2 w-2 rounded-full bg-emerald-500 ${place}`} />
            ))}
          </div>
        </>
      )}
    </div>
  );
}
