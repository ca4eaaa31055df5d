import type { DialogHighlight } from '../state';
import type { RunContext } from './context';
import type { Delivery } from './downloadQueue';

/**
 * Waits until every output of the run is out of the page's hands, reporting
 * "saved of total" to the dialog as they go. Answers the outputs that could not
 * be saved, with their reasons.
 */
export async function awaitSaved(run: RunContext): Promise<Delivery[]> {
  const total = run.downloads.length;
  if (total === 0) return [];
  let saved = 0;
  const report = () => run.deps.progress?.({ saving: { saved, total } });
  report();
  const settled = await Promise.all(
    run.deliveries.map((delivery) =>
      delivery.then((results) => {
        saved += results.length;
        report();
        return results;
      }),
    ),
  );
  return settled.flat().filter((delivery) => delivery.error !== undefined);
}

/** The dialog's line for an output that could not be saved: its name and the reason. */
export function unsavedLine({ entry, error }: Delivery): DialogHighlight {
  return { label: entry.fileName, value: error, failed: true };
}
