// A small queue that keeps the number of tasks running at once bounded.

/**
 * Runs at most `limit` tasks at a time, in the order they were handed in.
 * A task rejects or resolves with its own outcome.
 */
export function createLimiter(limit: number) {
  let active = 0;
  const waiting: Array<() => void> = [];
  const next = () => {
    if (active >= limit) return;
    const start = waiting.shift();
    if (start) start();
  };
  return function run<T>(task: () => Promise<T>): Promise<T> {
    return new Promise<T>((resolve, reject) => {
      waiting.push(() => {
        active += 1;
        let outcome: Promise<T>;
        try {
          outcome = Promise.resolve(task());
        } catch (error) {
          outcome = Promise.reject(error);
        }
        outcome.then(resolve, reject).finally(() => {
          active -= 1;
          next();
        });
      });
      next();
    });
  };
}
