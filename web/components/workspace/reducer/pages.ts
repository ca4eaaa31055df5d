import { EMPTY_ORDER, fileSignature, samePageOrder, samePageSelection, setPage, withOrder, withPage } from './basics';
import { activeFile } from './derived';
import type { ActionHandlers } from './types';

/** The pages of a file: picked or unpicked, put in a new order. */
export const pageHandlers: Pick<ActionHandlers, 'pageSelect' | 'orderChange' | 'storeOrder'> = {
  pageSelect(state, { file, page, selected }, { track }) {
    const position = state.files.indexOf(file);
    track(selected ? 'page_selected' : 'page_deselected', {
      page_number: page,
      file_index: position >= 0 ? position : undefined,
    });
    const wasActive = activeFile(state) === file;
    const activeFileIndex = position >= 0 && position !== state.activeFileIndex ? position : state.activeFileIndex;
    const signature = fileSignature(file);
    const pageSelections = withPage(state.pageSelections, signature, page, selected);
    let activeSelection = state.activeSelection;
    if (wasActive) {
      const changed = setPage(activeSelection, page, selected);
      if (!samePageSelection(changed, activeSelection)) activeSelection = changed;
    }
    if (
      activeFileIndex === state.activeFileIndex &&
      pageSelections === state.pageSelections &&
      activeSelection === state.activeSelection
    ) {
      return state;
    }
    return { ...state, activeFileIndex, pageSelections, activeSelection };
  },

  orderChange(state, { file, order }, { track }) {
    const position = state.files.indexOf(file);
    track('page_order_updated', {
      file_index: position >= 0 ? position : undefined,
      page_count: order.length,
    });
    const wasActive = activeFile(state) === file;
    const activeFileIndex = position >= 0 && position !== state.activeFileIndex ? position : state.activeFileIndex;
    const pageOrders = withOrder(state.pageOrders, fileSignature(file), order);
    let activeOrder = state.activeOrder;
    if (state.mode === 'reorder' && wasActive && !samePageOrder(activeOrder, order)) {
      activeOrder = order.length > 0 ? [...order] : EMPTY_ORDER;
    }
    return { ...state, activeFileIndex, pageOrders, activeOrder };
  },

  storeOrder(state, action) {
    const pageOrders = withOrder(state.pageOrders, fileSignature(action.file), action.order);
    return pageOrders === state.pageOrders ? state : { ...state, pageOrders };
  },
};
