// Work the boot waits for before the first render, bounded so a slow store
// never holds the window blank.
export const RECORD_CACHE_PRELOAD_LIMIT_MS = 500;

// Resolves with the task's value, or with `fallback` once `ms` pass or when
// the task fails.
export function within<T>(task: Promise<T>, ms: number, fallback: T): Promise<T> {
  return new Promise<T>((resolve) => {
    const timer = setTimeout(() => resolve(fallback), ms);
    task.then(
      (value) => {
        clearTimeout(timer);
        resolve(value);
      },
      () => {
        clearTimeout(timer);
        resolve(fallback);
      },
    );
  });
}

// The saved record cache; nothing is saved by this build yet.
export type RecordCacheSnapshot = unknown;

export function preloadRecordCache(
  load: () => Promise<RecordCacheSnapshot | null> = () => Promise.resolve(null),
): Promise<RecordCacheSnapshot | null> {
  let task: Promise<RecordCacheSnapshot | null>;
  try {
    task = load();
  } catch {
    task = Promise.resolve(null);
  }
  return within(task, RECORD_CACHE_PRELOAD_LIMIT_MS, null);
}
