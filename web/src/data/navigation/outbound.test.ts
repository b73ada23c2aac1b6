// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { createOutboundLinkOpener, interstitialUrl, normalizeOutboundUrl, type OutboundDeps } from './outbound.ts';

describe('outbound App links', () => {
  it.each([
    ['  https://example.com/a b  ', 'https://example.com/a%20b'],
    ['http://example.com', 'http://example.com/'],
    ['', null],
    ['ftp://example.com/', null],
    ['javascript:alert(1)', null],
    ['https://user:pw@example.com/', null],
    ['https://user@example.com/', null],
    ['not a url', null],
    ['https://example.com/' + 'x'.repeat(2048), null],
    [42, null],
  ])('%j → %s', (raw, expected) => {
    expect(normalizeOutboundUrl(raw)).toBe(expected);
  });

  it('puts the address and the App in the interstitial fragment', () => {
    expect(interstitialUrl('http://localhost:9/', 'https://e.com/?q=1&r=2', 'app_1')).toBe(
      'http://localhost:9/out#u=https%3A%2F%2Fe.com%2F%3Fq%3D1%26r%3D2&a=app_1',
    );
    expect(interstitialUrl('http://localhost:9', 'https://e.com/', null)).toBe('http://localhost:9/out#u=https%3A%2F%2Fe.com%2F');
  });

  function deps(answer: () => Promise<Response>) {
    const open = vi.fn(async () => {});
    const fetch = vi.fn(answer);
    const d: OutboundDeps = { serviceOrigin: () => 'http://svc', accessToken: async () => 'tok', fetch: fetch as unknown as typeof globalThis.fetch, open, timeoutMs: 20 };
    return { d, open, fetch };
  }

  it.each([
    ['allowed', async () => new Response(JSON.stringify({ status: 'allowed' })), 'https://e.com/'],
    ['refused', async () => new Response(JSON.stringify({ status: 'blocked' })), 'http://svc/out#u=https%3A%2F%2Fe.com%2F&a=app_1'],
    ['failed', async () => new Response('no', { status: 500 }), 'http://svc/out#u=https%3A%2F%2Fe.com%2F&a=app_1'],
    ['unreachable', async () => Promise.reject(new TypeError('network')), 'http://svc/out#u=https%3A%2F%2Fe.com%2F&a=app_1'],
  ])('a check answered %s opens %s', async (_name, answer, opened) => {
    const { d, open, fetch } = deps(answer);
    await createOutboundLinkOpener(d)('https://e.com', 'app_1');
    expect(open.mock.calls).toEqual([[opened]]);
    const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe('http://svc/api/outbound-links/check');
    expect(JSON.parse(init.body as string)).toEqual({ url: 'https://e.com/', appId: 'app_1' });
    expect((init.headers as Record<string, string>).Authorization).toBe('Bearer tok');
  });

  it('a check that does not answer in time opens the interstitial', async () => {
    // Answers only by failing once the time limit aborts it.
    const { d, open } = deps(async () => new Response('{}'));
    d.fetch = ((_url: string, init: RequestInit) =>
      new Promise<Response>((_resolve, reject) => init.signal?.addEventListener('abort', () => reject(new Error('aborted'))))) as unknown as typeof fetch;
    await createOutboundLinkOpener(d)('https://e.com/', null);
    expect(open.mock.calls).toEqual([['http://svc/out#u=https%3A%2F%2Fe.com%2F']]);
  });

  it('ignores unusable addresses and failures to open', async () => {
    const { d, open, fetch } = deps(async () => new Response(JSON.stringify({ status: 'allowed' })));
    await createOutboundLinkOpener(d)('mailto:x@example.com', 'app_1');
    expect(fetch).not.toHaveBeenCalled();
    open.mockRejectedValueOnce(new Error('no browser'));
    await expect(createOutboundLinkOpener(d)('https://e.com/', 'app_1')).resolves.toBeUndefined();
  });
});
