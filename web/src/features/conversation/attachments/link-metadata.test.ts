// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { COLLECT_MS, LinkMetadataStore, PENDING_RETRY_LIMIT, PENDING_RETRY_MS, type Timers } from './link-metadata.ts';
import type { LinkMetadata } from './strip.ts';

// Timers moved by hand.
function manualTimers() {
  let now = 0;
  let next = 0;
  const due = new Map<number, { at: number; fn: () => void }>();
  const timers: Timers = {
    setTimeout: (fn, ms) => {
      next += 1;
      due.set(next, { at: now + ms, fn });
      return next;
    },
    clearTimeout: (handle) => void due.delete(handle as number),
  };
  const advance = async (ms: number) => {
    const until = now + ms;
    for (;;) {
      const [id, timer] = [...due.entries()].filter(([, t]) => t.at <= until).sort((a, b) => a[1].at - b[1].at)[0] ?? [];
      if (id === undefined || !timer) break;
      due.delete(id);
      now = timer.at;
      timer.fn();
      await Promise.resolve();
      await Promise.resolve();
    }
    now = until;
  };
  return { timers, advance };
}

const ready = (url: string): LinkMetadata => ({ url, title: 'Title of ' + url, description: null, imageUrl: null, faviconUrl: null, siteName: null, status: null });
const pending = (url: string): LinkMetadata => ({ ...ready(url), status: 'pending' });

describe('link metadata', () => {
  it('asks for addresses requested within 200 ms in one batch, and never again once known', async () => {
    const { timers, advance } = manualTimers();
    const batches: string[][] = [];
    const store = new LinkMetadataStore(async (urls) => (batches.push(urls), urls.map(ready)), timers);
    store.request(['https://a.test/']);
    await advance(COLLECT_MS - 50);
    store.request(['https://b.test/', 'https://a.test/']);
    expect(batches).toEqual([]);
    await advance(50);
    expect(batches).toEqual([['https://a.test/', 'https://b.test/']]);
    expect(store.get('https://b.test/')?.title).toBe('Title of https://b.test/');
    store.request(['https://a.test/']);
    await advance(COLLECT_MS * 2);
    expect(batches).toHaveLength(1);
  });

  it('asks again for pending addresses every 2,000 ms, at most 15 times', async () => {
    const { timers, advance } = manualTimers();
    const batches: string[][] = [];
    const store = new LinkMetadataStore(async (urls) => (batches.push(urls), urls.map(pending)), timers);
    store.request(['https://slow.test/']);
    await advance(COLLECT_MS);
    await advance(PENDING_RETRY_MS - 1);
    expect(batches).toHaveLength(1);
    await advance(1);
    expect(batches).toHaveLength(2);
    await advance(PENDING_RETRY_MS * 40);
    expect(batches).toHaveLength(1 + PENDING_RETRY_LIMIT);
  });

  it('stops asking once the answer is ready, and tells listeners each time', async () => {
    const { timers, advance } = manualTimers();
    let calls = 0;
    const store = new LinkMetadataStore(async (urls) => (calls += 1, urls.map(calls < 3 ? pending : ready)), timers);
    let heard = 0;
    store.subscribe(() => (heard += 1));
    store.request(['https://a.test/']);
    await advance(COLLECT_MS + PENDING_RETRY_MS * 10);
    expect(calls).toBe(3);
    expect(heard).toBe(3);
    expect(store.get('https://a.test/')?.status).toBeNull();
  });

  it('marks a failed batch and missing answers as failed', async () => {
    const { timers, advance } = manualTimers();
    let fail = true;
    const store = new LinkMetadataStore(async (urls) => {
      if (fail) throw new Error('offline');
      return [ready(urls[0]!)];
    }, timers);
    store.request(['https://a.test/']);
    await advance(COLLECT_MS);
    expect(store.get('https://a.test/')?.status).toBe('failed');
    fail = false;
    store.request(['https://b.test/', 'https://c.test/']);
    await advance(COLLECT_MS);
    expect([store.get('https://b.test/')?.status, store.get('https://c.test/')?.status]).toEqual([null, 'failed']);
  });

  it('asks nothing after it is disposed', async () => {
    const { timers, advance } = manualTimers();
    let calls = 0;
    const store = new LinkMetadataStore(async (urls) => (calls += 1, urls.map(ready)), timers);
    store.request(['https://a.test/']);
    store.dispose();
    await advance(COLLECT_MS);
    expect(calls).toBe(0);
  });
});
