import { buildSettings } from './build-settings';

export type AnalyticsParams = Record<string, unknown>;

export interface AnalyticsEvent {
  action: string;
  category: string;
  label?: string;
  value?: number;
  params?: AnalyticsParams;
}

export interface AnalyticsSettings {
  measurementId: string;
  debug: boolean;
}

type GtagFn = (command: 'event', action: string, payload: AnalyticsParams) => void;

function pageGtag(): GtagFn | undefined {
  const candidate = (globalThis as { gtag?: unknown }).gtag;
  return typeof candidate === 'function' ? (candidate as GtagFn) : undefined;
}

/** A `trackEvent` bound to the given settings; the page's one is below. */
export function createTrackEvent(settings: AnalyticsSettings) {
  return function track({ action, category, label, value, params }: AnalyticsEvent): void {
    if (!settings.measurementId) {
      if (settings.debug) {
        console.debug('[analytics] trackEvent skipped (GA id missing)', { action, category, label, value, params });
      }
      return;
    }
    try {
      const payload: AnalyticsParams = { event_category: category, event_label: label, value, ...params };
      const gtag = pageGtag();
      if (gtag) {
        gtag('event', action, payload);
        if (settings.debug) console.debug('[analytics] event', action, payload);
      } else if (settings.debug) {
        console.debug('[analytics] gtag unavailable, event dropped', action, payload);
      }
    } catch {
      // Reporting never disturbs the page.
    }
  };
}

/** Inert in this build: no measurement id is set, so it returns at once. */
export const trackEvent = createTrackEvent({
  measurementId: buildSettings.gaMeasurementId ?? '',
  debug: buildSettings.analyticsDebug === 'true',
});

/**
 * The result dialog's feedback answer goes straight to the tag function when
 * the page has one, whatever the analytics settings say.
 */
export function sendFeedbackEvent(answer: 'positive' | 'negative', operation?: string): void {
  const gtag = pageGtag();
  if (!gtag) return;
  try {
    gtag('event', `feedback_${answer}`, {
      event_category: 'engagement',
      event_label: operation ?? 'unknown_operation',
      operation_type: operation,
    });
  } catch {
    // ignored
  }
}
