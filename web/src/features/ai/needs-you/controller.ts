// The needs-you record of one window: fetched network-only for the signed-in
// pair, again on focus or going online once 15,000 ms have passed, when
// another window of the workspace announces a change, and 3,000 ms after an
// app reports new errors. Snooze, unsnooze, dismiss and keep change the
// record at once and then ask the service, one at a time; a failure puts
// that tarvel's record back. A timer drops snoozes as they end.
import { snoozeExpiryDelay } from './snooze.ts';
import type { NeedsYouRecord, Snooze } from './types.ts';

export const REFETCH_AFTER_MS = 15_000;
export const APP_ERRORS_REFETCH_MS = 3_000;
export const NEEDS_YOU_CHANNEL = 'tarvels-workspace-needs-you';
export const NOT_CONNECTED = 'Not connected';

export interface NeedsYouAnswer {
  records: NeedsYouRecord[];
  setupIntent: { id: string; tarvelId: string; status: string; startedAt: string } | null;
}

export interface NeedsYouClock {
  now(): number;
  setTimeout(run: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

export interface NeedsYouChannel {
  post(message: { workspaceKey: string; source: string }): void;
  listen(handler: (message: unknown) => void): () => void;
}

export interface NeedsYouControllerOptions {
  // Null without a connection to the service.
  fetch: (() => Promise<NeedsYouAnswer>) | null;
  windowId: string;
  clock?: NeedsYouClock;
  channel?: NeedsYouChannel | null;
}

export interface NeedsYouState {
  pair: string | null;
  records: ReadonlyMap<string, NeedsYouRecord>;
  setupIntent: NeedsYouAnswer['setupIntent'];
  loaded: boolean;
  loading: boolean;
  error: boolean;
}

export interface RecordChange {
  tarvelId: string;
  apply(record: NeedsYouRecord): NeedsYouRecord;
  // Null without a connection.
  call: (() => Promise<unknown>) | null;
}

const systemClock: NeedsYouClock = {
  now: () => Date.now(),
  setTimeout: (run, ms) => globalThis.setTimeout(run, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export function broadcastChannelOf(name = NEEDS_YOU_CHANNEL): NeedsYouChannel | null {
  if (typeof BroadcastChannel === 'undefined') return null;
  let channel: BroadcastChannel | null = null;
  return {
    post: (message) => channel?.postMessage(message),
    listen: (handler) => {
      const own = new BroadcastChannel(name);
      channel = own;
      own.addEventListener('message', (event: MessageEvent) => handler(event.data));
      return () => {
        own.close();
        if (channel === own) channel = null;
      };
    },
  };
}

export class NeedsYouController {
  private state: NeedsYouState = { pair: null, records: new Map(), setupIntent: null, loaded: false, loading: false, error: false };
  private listeners = new Set<() => void>();
  private clock: NeedsYouClock;
  private request = 0;
  private lastFetchAt: number | null = null;
  private queue: (() => Promise<void>)[] = [];
  private running = false;
  private snoozeTimer: unknown = null;
  private appErrorsTimer: unknown = null;
  private stopListening: (() => void) | null = null;
  private workspaceKey: string | null = null;

  private fetcher: NeedsYouControllerOptions['fetch'];

  constructor(private options: NeedsYouControllerOptions) {
    this.clock = options.clock ?? systemClock;
    this.fetcher = options.fetch;
    this.start();
  }

  // Listens to other windows; `stop` undoes it, and a later `start` (a view
  // mounted again) begins anew: the next pair fetches again.
  start(): void {
    this.stopListening ??= this.options.channel?.listen((message) => this.onMessage(message)) ?? null;
  }

  setFetch(fetch: NeedsYouControllerOptions['fetch']): void {
    this.fetcher = fetch;
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  getState = (): NeedsYouState => this.state;

  private set(change: Partial<NeedsYouState>): void {
    this.state = { ...this.state, ...change };
    if (change.records) this.scheduleSnoozeExpiry();
    for (const listener of [...this.listeners]) listener();
  }

  // "<accountId>:<userId>" and the workspace; a change forgets the record and fetches anew.
  setPair(pair: string | null, workspaceKey: string | null): void {
    this.workspaceKey = workspaceKey;
    if (pair === this.state.pair) return;
    this.request += 1;
    this.lastFetchAt = null;
    this.set({ pair, records: new Map(), setupIntent: null, loaded: false, loading: false, error: false });
    if (pair) void this.refresh();
  }

  get pendingChanges(): boolean {
    return this.running || this.queue.length > 0;
  }

  refresh = async (): Promise<void> => {
    const fetch = this.fetcher;
    const pair = this.state.pair;
    if (!fetch || !pair) return;
    const mine = ++this.request;
    this.lastFetchAt = this.clock.now();
    this.set({ loading: true });
    try {
      const answer = await fetch();
      // Answers for an older pair or request, or arriving while a change is pending, are dropped.
      if (mine !== this.request || pair !== this.state.pair || this.pendingChanges) return;
      this.set({ records: new Map(answer.records.map((r) => [r.tarvelId, r])), setupIntent: answer.setupIntent, loaded: true, loading: false, error: false });
    } catch {
      if (mine !== this.request || pair !== this.state.pair) return;
      this.set({ loading: false, error: true });
    }
  };

  // Window focus and going online.
  onFocusOrOnline(): void {
    if (this.lastFetchAt !== null && this.clock.now() - this.lastFetchAt < REFETCH_AFTER_MS) return;
    void this.refresh();
  }

  onAppErrorsReported(): void {
    if (this.appErrorsTimer !== null) this.clock.clearTimeout(this.appErrorsTimer);
    this.appErrorsTimer = this.clock.setTimeout(() => {
      this.appErrorsTimer = null;
      void this.refresh();
    }, APP_ERRORS_REFETCH_MS);
  }

  private onMessage(message: unknown): void {
    if (typeof message !== 'object' || message === null) return;
    const { workspaceKey, source } = message as { workspaceKey?: unknown; source?: unknown };
    if (source === this.options.windowId || workspaceKey !== this.workspaceKey) return;
    void this.refresh();
  }

  // Runs one change after the ones before it; rejects when the service refuses it.
  change(change: RecordChange): Promise<void> {
    return new Promise<void>((resolve, reject) => {
      this.queue.push(async () => {
        const previous = this.state.records.get(change.tarvelId);
        if (!change.call) {
          reject(new Error(NOT_CONNECTED));
          return;
        }
        if (previous) this.replace(change.tarvelId, change.apply(previous));
        try {
          await change.call();
          if (this.workspaceKey !== null) this.options.channel?.post({ workspaceKey: this.workspaceKey, source: this.options.windowId });
          resolve();
        } catch (error) {
          if (previous) this.replace(change.tarvelId, previous);
          reject(error instanceof Error ? error : new Error(String(error)));
        }
      });
      void this.drain();
    });
  }

  private async drain(): Promise<void> {
    if (this.running) return;
    this.running = true;
    try {
      while (this.queue.length > 0) await this.queue.shift()!();
    } finally {
      this.running = false;
    }
    void this.refresh();
  }

  private replace(tarvelId: string, record: NeedsYouRecord): void {
    const records = new Map(this.state.records);
    records.set(tarvelId, record);
    this.set({ records });
  }

  private scheduleSnoozeExpiry(): void {
    if (this.snoozeTimer !== null) this.clock.clearTimeout(this.snoozeTimer);
    this.snoozeTimer = null;
    const untils = [...this.state.records.values()].flatMap((r) => r.snoozes.map((s) => s.until));
    const delay = snoozeExpiryDelay(untils, this.clock.now());
    if (delay === null) return;
    this.snoozeTimer = this.clock.setTimeout(() => {
      this.snoozeTimer = null;
      const now = this.clock.now();
      const live = (s: Snooze) => Date.parse(s.until) > now;
      const records = new Map([...this.state.records].map(([id, r]) => [id, r.snoozes.every(live) ? r : { ...r, snoozes: r.snoozes.filter(live) }]));
      this.set({ records });
    }, delay);
  }

  stop(): void {
    this.request += 1;
    this.stopListening?.();
    this.stopListening = null;
    if (this.snoozeTimer !== null) this.clock.clearTimeout(this.snoozeTimer);
    if (this.appErrorsTimer !== null) this.clock.clearTimeout(this.appErrorsTimer);
    this.snoozeTimer = null;
    this.appErrorsTimer = null;
    // Answers on their way are dropped; the pair fetches again once set.
    this.state = { ...this.state, pair: null, loading: false };
  }
}
