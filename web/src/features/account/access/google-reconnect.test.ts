// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { NOT_STARTED, SIGN_IN_AGAIN, reconnectGoogle, type ReconnectDeps } from './google-reconnect.ts';

function deps(answer: { status: number; body?: unknown } | Error, token: string | null = 'tok_1') {
  const fetch = vi.fn(async () => {
    if (answer instanceof Error) throw answer;
    return new Response(answer.body === undefined ? null : JSON.stringify(answer.body), { status: answer.status });
  });
  const open = vi.fn(async () => undefined);
  const given: ReconnectDeps = { apiBase: 'https://api.tarvels.test', token: async () => token, fetch, open };
  return { given, fetch, open };
}

const INPUT = { product: 'drive' as const, connectionId: 'gconn_1', workspace: 'acme' };

describe('signing a Google grant in again', () => {
  it('asks the service with the bearer and the platform, and opens the address it answers', async () => {
    const { given, fetch, open } = deps({ status: 200, body: { authorizationUrl: 'https://accounts.google.com/o/oauth2/v2/auth?x=1' } });
    expect(await reconnectGoogle(given, INPUT)).toBeNull();
    const [url, init] = fetch.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe('https://api.tarvels.test/api/google-productivity/drive/oauth/initiate');
    expect(init.headers).toMatchObject({ Authorization: 'Bearer tok_1', 'X-Tarvels-Client-Platform': 'desktop' });
    expect(JSON.parse(init.body as string)).toEqual({
      action: 'reconnect',
      capabilities: 'read,write',
      selection: 'exact',
      reconnectConnectionId: 'gconn_1',
      returnPath: '/acme/settings/integrations/google',
    });
    expect(open).toHaveBeenCalledWith('https://accounts.google.com/o/oauth2/v2/auth?x=1');
  });

  it.each([
    ['no bearer', deps({ status: 200, body: { authorizationUrl: 'https://accounts.google.com/' } }, null), SIGN_IN_AGAIN],
    ['a refusal', deps({ status: 404, body: { error: 'connection_not_found' } }), NOT_STARTED],
    ['no network', deps(new TypeError('Failed to fetch')), NOT_STARTED],
    ['an answer without an address', deps({ status: 200, body: {} }), NOT_STARTED],
    ['an address that is no web address', deps({ status: 200, body: { authorizationUrl: 'file:///etc/passwd' } }), NOT_STARTED],
    ['an address too long to be one', deps({ status: 200, body: { authorizationUrl: 'https://accounts.google.com/?' + 'x'.repeat(16_400) } }), NOT_STARTED],
  ])('%s opens nothing', async (_, { given, open }, failure) => {
    expect(await reconnectGoogle(given, INPUT)).toBe(failure);
    expect(open).not.toHaveBeenCalled();
  });
});
