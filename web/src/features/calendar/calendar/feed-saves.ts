// The feed dialog saves every change at once, one save after another; a
// failed save puts the selection back to the last saved feed unless a newer
// change is already waiting.

export interface FeedSelection {
  tarvelIds: string[];
  includeNewTarvels: boolean;
}

export type SaveStatus = 'idle' | 'saving' | 'saved' | 'failed';

export interface FeedSaveQueue {
  // The selection as shown; a change shows at once and is saved in turn.
  change(next: FeedSelection): void;
}

export function feedSaveQueue(options: {
  saved: FeedSelection;
  save: (selection: FeedSelection) => Promise<FeedSelection>;
  show: (selection: FeedSelection, status: SaveStatus, error?: string) => void;
}): FeedSaveQueue {
  let lastSaved = options.saved;
  let chain: Promise<void> = Promise.resolve();
  let waiting = 0;
  return {
    change(next) {
      waiting += 1;
      options.show(next, 'saving');
      chain = chain.then(async () => {
        try {
          lastSaved = await options.save(next);
          waiting -= 1;
          if (waiting === 0) options.show(lastSaved, 'saved');
        } catch (error) {
          waiting -= 1;
          const message = error instanceof Error ? error.message : undefined;
          if (waiting === 0) options.show(lastSaved, 'failed', message);
        }
      });
    },
  };
}
