// Loading and following one tarvel's activity: the history first, then the
// live events; a subscription that ends or fails comes back after a growing
// wait, with the history fetched again. No React here, and the clock is
// the caller's, so every wait can be stepped through in a test.
import { addEvents, failureMessage, FEED_PAGE_SIZE, isAccessError, retryDelayMs, type FeedEvent } from './events.ts';

export interface FeedSink {
  next(event: FeedEvent): void;
  error(error: unknown): void;
  complete(): void;
}

export interface FeedTimers {
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface FeedServices {
  fetchHistory(tarvelId: string, first: number): Promise<readonly FeedEvent[]>;
  // Answers the function that closes the subscription.
  subscribe(tarvelId: string, sink: FeedSink): () => void;
  // Resets and reconnects of the window's subscription client.
  onClientReset(listener: () => void): () => void;
  timers?: FeedTimers;
  log?: (message: string, detail?: unknown) => void;
}

export interface FeedState {
  tarvelId: string | null;
  events: readonly FeedEvent[];
  loading: boolean;
  error: string | null;
  // Change whenever the tarvel pane must reload its pins or pages.
  pinsSignalKey: string;
  pagesSignalKey: string;
}

export interface FeedStore {
  getState(): FeedState;
  listen(listener: () => void): () => void;
  setTarvel(tarvelId: string | null): void;
  refresh(): void;
  // Refetches on every reset or reconnect of the subscription client until
  // the answered function is called.
  followResets(): () => void;
  // Stops following; a later `setTarvel` starts again.
  dispose(): void;
}

const realTimers: FeedTimers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

const EMPTY: FeedState = { tarvelId: null, events: [], loading: false, error: null, pinsSignalKey: 'initial', pagesSignalKey: 'initial' };

export function createFeedStore(services: FeedServices): FeedStore {
  const timers = services.timers ?? realTimers;
  const log = services.log ?? ((message: string, detail?: unknown) => console.warn('[tarvel-feed] ' + message, detail));
  let state: FeedState = EMPTY;
  const listeners = new Set<() => void>();
  // Bumped on every tarvel change: answers and events of an older one are dropped.
  let generation = 0;
  let fetchSeq = 0;
  let closeSubscription: (() => void) | null = null;
  let retryTimer: unknown = null;
  let failures = 0;
  // An access failure: nothing is followed until a fetch succeeds again.
  let blocked = false;
  let resets = 0;

  const set = (patch: Partial<FeedState>) => {
    state = { ...state, ...patch };
    for (const listener of [...listeners]) listener();
  };

  const stopSubscription = () => {
    const close = closeSubscription;
    closeSubscription = null;
    try {
      close?.();
    } catch (error) {
      log('closing the subscription failed', error);
    }
  };

  const clearRetry = () => {
    if (retryTimer !== null) timers.clearTimeout(retryTimer);
    retryTimer = null;
  };

  function startSubscription(): void {
    const tarvelId = state.tarvelId;
    if (!tarvelId || blocked || closeSubscription || retryTimer !== null) return;
    const mine = generation;
    let ended = false;
    const end = (error: unknown) => {
      if (ended || mine !== generation) return;
      ended = true;
      stopSubscription();
      failures += 1;
      const attempt = failures;
      log('subscription ended; retrying in ' + retryDelayMs(attempt) + ' ms', error);
      retryTimer = timers.setTimeout(() => {
        retryTimer = null;
        if (mine !== generation) return;
        set({ pinsSignalKey: 'recovered:' + attempt, pagesSignalKey: 'recovered:' + attempt });
        load();
      }, retryDelayMs(attempt));
    };
    let close: (() => void) | null = null;
    try {
      close = services.subscribe(tarvelId, {
        next(event) {
          if (ended || mine !== generation) return;
          failures = 0;
          if (event.tarvelId !== tarvelId) return;
          if (event.signal === 'pins_changed') return set({ pinsSignalKey: event.id });
          if (event.signal === 'pages_changed') return set({ pagesSignalKey: event.id });
          if (event.signal) return;
          const events = addEvents(state.events, [event], tarvelId, true);
          if (events !== state.events) set({ events });
        },
        error: end,
        complete: () => end(new Error('The feed subscription ended')),
      });
    } catch (error) {
      end(error);
      return;
    }
    if (!ended) closeSubscription = close;
    else close?.();
  }

  // Fetches the history; once it answers, follows the tarvel unless the
  // answer says the viewer may not.
  function load(): void {
    const tarvelId = state.tarvelId;
    if (!tarvelId) return;
    const mine = generation;
    const seq = ++fetchSeq;
    set({ loading: true });
    services.fetchHistory(tarvelId, FEED_PAGE_SIZE).then(
      (events) => {
        if (mine !== generation || seq !== fetchSeq) return;
        blocked = false;
        set({ events: addEvents(state.events, events, tarvelId, false), loading: false, error: null });
        startSubscription();
      },
      (error: unknown) => {
        if (mine !== generation || seq !== fetchSeq) return;
        const message = failureMessage(error);
        if (isAccessError(message)) {
          blocked = true;
          stopSubscription();
          clearRetry();
        }
        set({ loading: false, error: message });
        startSubscription();
      },
    );
  }

  const onReset = () => {
    if (!state.tarvelId) return;
    resets += 1;
    set({ pinsSignalKey: 'reset:' + resets, pagesSignalKey: 'reset:' + resets });
    load();
  };
  let stopReset: (() => void) | null = null;
  const followResets = () => {
    if (stopReset) return stopReset;
    const stop = services.onClientReset(onReset);
    const detach = () => {
      if (stopReset === detach) stopReset = null;
      stop();
    };
    stopReset = detach;
    return detach;
  };

  return {
    getState: () => state,
    listen(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    setTarvel(tarvelId) {
      if (tarvelId === state.tarvelId) return;
      generation += 1;
      stopSubscription();
      clearRetry();
      failures = 0;
      blocked = false;
      set({ ...EMPTY, tarvelId });
      load();
    },
    refresh: load,
    followResets,
    dispose() {
      generation += 1;
      stopSubscription();
      clearRetry();
      stopReset?.();
      state = { ...state, tarvelId: null };
    },
  };
}
