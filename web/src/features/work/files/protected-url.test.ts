// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ProtectedUrlCache } from './protected-url.ts';

function cache(fail: (fileId: string) => boolean = () => false) {
  const loads: string[] = [];
  const revoked: string[] = [];
  let made = 0;
  const c = new ProtectedUrlCache(
    async (fileId) => {
      loads.push(fileId);
      if (fail(fileId)) throw new Error('gone');
      return new Blob([fileId]);
    },
    { create: () => 'blob:' + ++made, revoke: (url) => revoked.push(url) },
  );
  return { c, loads, revoked };
}

const A = 'https://api.test/api/files/file_a/content';

describe('protected file addresses on show', () => {
  it('loads an address once for everything showing it, and releases it when the last stops', async () => {
    const { c, loads, revoked } = cache();
    const first = c.acquire('acct:ana', A, 'file_a');
    const second = c.acquire('acct:ana', A, 'file_a');
    expect([await first.url, await second.url]).toEqual(['blob:1', 'blob:1']);
    first.release();
    first.release();
    await Promise.resolve();
    expect(revoked).toEqual([]);
    second.release();
    await new Promise((r) => setTimeout(r, 0));
    expect([loads, revoked, c.size]).toEqual([['file_a'], ['blob:1'], 0]);
  });

  it('keeps one copy per identity', async () => {
    const { c, loads } = cache();
    const ana = c.acquire('acct:ana', A, 'file_a');
    const bo = c.acquire('acct:bo', A, 'file_a');
    expect([await ana.url, await bo.url]).toEqual(['blob:1', 'blob:2']);
    expect(loads).toEqual(['file_a', 'file_a']);
  });

  it('shows nothing for a failed load and tries again the next time', async () => {
    let failing = true;
    const { c, loads } = cache(() => failing);
    expect(await c.acquire('acct:ana', A, 'file_a').url).toBeNull();
    await new Promise((r) => setTimeout(r, 0));
    failing = false;
    expect(await c.acquire('acct:ana', A, 'file_a').url).toBe('blob:1');
    expect(loads).toHaveLength(2);
  });
});
