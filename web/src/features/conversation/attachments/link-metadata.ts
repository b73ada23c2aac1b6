// Link metadata, asked for in batches: addresses not yet known are collected
// for 200 ms and asked for together; answers are kept for the page's
// lifetime; those the service still reports pending are asked again every
// 2,000 ms, at most 15 times.
import type { LinkMetadata } from './strip.ts';

export const COLLECT_MS = 200;
export const PENDING_RETRY_MS = 2_000;
export const PENDING_RETRY_LIMIT = 15;

export interface Timers {
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
}

const realTimers: Timers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

export type FetchLinkMetadata = (urls: string[]) => Promise<readonly LinkMetadata[]>;

const failed = (url: string): LinkMetadata => ({ url, title: null, description: null, imageUrl: null, faviconUrl: null, siteName: null, status: 'failed' });

export class LinkMetadataStore {
  private readonly known = new Map<string, LinkMetadata>();
  private readonly asked = new Set<string>();
  private readonly retries = new Map<string, number>();
  private readonly collecting = new Set<string>();
  private readonly waitingRetry = new Set<string>();
  private collectTimer: unknown = null;
  private retryTimer: unknown = null;
  private readonly listeners = new Set<() => void>();
  private disposed = false;

  constructor(
    private readonly fetchBatch: FetchLinkMetadata,
    private readonly timers: Timers = realTimers,
  ) {}

  get(url: string): LinkMetadata | undefined {
    return this.known.get(url);
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  // Asks for every address not asked for yet.
  request(urls: readonly string[]): void {
    let added = false;
    for (const url of urls) {
      if (this.asked.has(url) || this.collecting.has(url)) continue;
      this.collecting.add(url);
      added = true;
    }
    if (added && this.collectTimer === null) {
      this.collectTimer = this.timers.setTimeout(() => {
        this.collectTimer = null;
        const batch = [...this.collecting];
        this.collecting.clear();
        void this.ask(batch);
      }, COLLECT_MS);
    }
  }

  dispose(): void {
    this.disposed = true;
    if (this.collectTimer !== null) this.timers.clearTimeout(this.collectTimer);
    if (this.retryTimer !== null) this.timers.clearTimeout(this.retryTimer);
    this.listeners.clear();
  }

  private async ask(urls: string[]): Promise<void> {
    if (urls.length === 0 || this.disposed) return;
    for (const url of urls) this.asked.add(url);
    let answers: readonly LinkMetadata[];
    try {
      answers = await this.fetchBatch(urls);
    } catch {
      // A batch that fails leaves its links without cards rather than
      // asking again without end.
      answers = urls.map(failed);
    }
    if (this.disposed) return;
    const byUrl = new Map(answers.map((a) => [a.url, a]));
    for (const url of urls) {
      const answer = byUrl.get(url) ?? failed(url);
      this.known.set(url, answer);
      if (answer.status === 'pending') this.scheduleRetry(url);
    }
    for (const listener of [...this.listeners]) listener();
  }

  private scheduleRetry(url: string): void {
    const count = this.retries.get(url) ?? 0;
    if (count >= PENDING_RETRY_LIMIT) return;
    this.retries.set(url, count + 1);
    this.waitingRetry.add(url);
    if (this.retryTimer !== null) return;
    this.retryTimer = this.timers.setTimeout(() => {
      this.retryTimer = null;
      const batch = [...this.waitingRetry];
      this.waitingRetry.clear();
      void this.ask(batch);
    }, PENDING_RETRY_MS);
  }
}
