'use client';

import { useRef } from 'react';
import { RotateCcw } from 'lucide-react';
import { useMessageCatalog } from '@/lib/i18n/LocaleProvider';
import { LoadingView } from './LoadingView';
import { OrderCard } from './OrderCard';
import { ORDERER_PAGE_LIMIT } from './pageOrder';
import { useCardDrag, useLater, usePageOrder, useSwapAndRestore } from './useOrderGestures';

export interface PageOrdererProps {
  file: File;
  onOrderChangeAction: (order: number[]) => void;
  initialOrder?: number[];
}

/** A grid of page cards put in a new order by dragging or by arrow buttons. */
export function PageOrderer({ file, onOrderChangeAction, initialOrder }: PageOrdererProps) {
  const texts = useMessageCatalog().components.pageOrderer;
  const { order, orderRef, setOrder, count, thumbnails, loading, failed } = usePageOrder(file, initialOrder, onOrderChangeAction);
  const cards = useRef(new Map<number, HTMLDivElement>());
  const later = useLater();
  const { swap, restore, flash, slides, restoring } = useSwapAndRestore(orderRef, setOrder, cards, count, later);
  const { dragging, dragIndex, target, settling, handlers } = useCardDrag(orderRef, setOrder, later);

  if (failed) {
    return (
      <p className="py-4 text-sm text-rose-600" role="alert">
        {texts.error}
      </p>
    );
  }
  if (count !== null && count > ORDERER_PAGE_LIMIT) {
    return (
      <div className="space-y-1 rounded-lg border border-amber-300 bg-amber-50 p-4 text-sm dark:border-amber-700 dark:bg-amber-950/30" data-testid="orderer-limit">
        <p className="font-medium">{texts.limitReached(count)}</p>
        <p className="text-slate-600 dark:text-slate-300">{texts.limitHint}</p>
      </div>
    );
  }
  if (loading || count === null) {
    return <LoadingView text={texts.loading} loaded={thumbnails.length} count={count} limit={ORDERER_PAGE_LIMIT} />;
  }

  return (
    <div className="space-y-3" data-testid="page-orderer">
      <div className="flex flex-wrap items-center justify-between gap-2">
        <p className="text-sm text-slate-600 dark:text-slate-300">{texts.summary(count)}</p>
        <button
          type="button"
          onClick={restore}
          className="inline-flex items-center gap-1 rounded-lg border border-slate-300 px-2.5 py-1 text-xs font-medium hover:bg-slate-50 dark:border-slate-600 dark:hover:bg-slate-800"
        >
          <RotateCcw aria-hidden="true" className="h-3.5 w-3.5" />
          {texts.reset}
        </button>
      </div>
      <div
        data-dragging={dragging}
        className={`page-thumbnail-grid grid max-h-[70vh] grid-cols-1 gap-3 overflow-y-auto p-1 sm:grid-cols-2 md:grid-cols-3 lg:grid-cols-4 ${
          dragging ? 'is-dragging' : ''
        } ${settling ? 'reorder-complete' : ''} ${restoring ? 'order-reset' : ''}`}
      >
        {order.map((page, index) => (
          <OrderCard
            key={page}
            page={page}
            index={index}
            count={order.length}
            thumbnail={thumbnails[page - 1]}
            isDragged={dragIndex === index}
            isTarget={target === index && dragIndex !== null && dragIndex !== index}
            dropBelow={(dragIndex ?? 0) < index}
            flashing={flash === page}
            slide={slides[page]}
            drag={handlers}
            onSwap={swap}
            cardRef={(element) => {
              if (element) cards.current.set(page, element);
              else cards.current.delete(page);
            }}
          />
        ))}
      </div>
      <p className="rounded-lg border border-slate-200 bg-slate-50 p-3 text-xs text-slate-600 dark:border-slate-700 dark:bg-slate-800/60 dark:text-slate-300">
        {texts.instructions}
      </p>
    </div>
  );
}
