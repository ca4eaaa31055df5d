import { afterEach, describe, expect, test, vi } from 'vitest';
import { createTrackEvent, sendFeedbackEvent, trackEvent } from '@/lib/analytics';

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

function spies() {
  const gtag = vi.fn();
  vi.stubGlobal('gtag', gtag);
  const debug = vi.spyOn(console, 'debug').mockImplementation(() => {});
  const log = vi.spyOn(console, 'log').mockImplementation(() => {});
  return { gtag, debug, log };
}

describe('trackEvent', () => {
  test('in this build no event reaches gtag and nothing is written to the console', () => {
    const { gtag, debug, log } = spies();
    trackEvent({ action: 'mode_change', category: 'processor', label: 'split', params: { previous_mode: 'merge' } });
    expect(gtag).not.toHaveBeenCalled();
    expect(debug).not.toHaveBeenCalled();
    expect(log).not.toHaveBeenCalled();
  });

  test.each([
    ['no id, debug on: one skip line', { measurementId: '', debug: true }, true, 0, '[analytics] trackEvent skipped (GA id missing)'],
    ['id, no gtag, debug on: one line, nothing sent', { measurementId: 'G-1', debug: true }, false, 0, '[analytics] gtag unavailable, event dropped'],
    ['id and gtag, debug off: sent, silent', { measurementId: 'G-1', debug: false }, true, 1, null],
    ['id and gtag, debug on: sent with a line', { measurementId: 'G-1', debug: true }, true, 1, '[analytics] event'],
  ])('%s', (_name, settings, withGtag, sent, line) => {
    const { gtag, debug } = spies();
    if (!withGtag) vi.stubGlobal('gtag', undefined);
    createTrackEvent(settings)({ action: 'page_selected', category: 'processor', label: 'extract', params: { page_number: 3 } });
    expect(gtag).toHaveBeenCalledTimes(sent);
    expect(debug.mock.calls.map((call) => call[0])).toEqual(line ? [line] : []);
  });

  test('the payload puts params after category, label and value, so a param can replace them', () => {
    const { gtag } = spies();
    createTrackEvent({ measurementId: 'G-1', debug: false })({
      action: 'x',
      category: 'processor',
      label: 'merge',
      params: { event_label: 'override', file_index: undefined },
    });
    expect(gtag).toHaveBeenCalledWith('event', 'x', {
      event_category: 'processor',
      event_label: 'override',
      value: undefined,
      file_index: undefined,
    });
  });

  test('select all on 12 pages sends twelve page_selected events labelled with the mode', () => {
    const { gtag } = spies();
    const track = createTrackEvent({ measurementId: 'G-1', debug: false });
    for (let page = 1; page <= 12; page += 1) {
      track({ action: 'page_selected', category: 'processor', label: 'extract', params: { page_number: page, file_index: 0 } });
    }
    expect(gtag).toHaveBeenCalledTimes(12);
    expect(gtag.mock.calls.every(([, action, payload]) => action === 'page_selected' && payload.event_label === 'extract')).toBe(true);
  });

  test('a throwing gtag never reaches the caller', () => {
    vi.stubGlobal('gtag', () => {
      throw new Error('blocked');
    });
    expect(() => createTrackEvent({ measurementId: 'G-1', debug: false })({ action: 'x', category: 'y' })).not.toThrow();
    expect(() => sendFeedbackEvent('positive', 'merge')).not.toThrow();
  });
});
