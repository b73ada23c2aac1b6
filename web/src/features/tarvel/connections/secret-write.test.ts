// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { INVALID_SESSION, NOT_SAVED, saveSecret, sessionProblem, writeSecret, type VaultSession } from './secret-write.ts';

const NOW = Date.UTC(2026, 11, 17, 12, 0, 0);
const LATER = new Date(NOW + 60_000).toISOString();
const ORIGINS = ['https://api.tarvels.app', 'http://localhost:4100'];
const session = (patch: Partial<VaultSession> = {}): VaultSession => ({
  url: 'https://api.tarvels.app/api/vault/write/ses_1',
  credential: 'vcred_1',
  expiresAt: LATER,
  ...patch,
});

describe('a write session', () => {
  it.each<[string, Partial<VaultSession>, string, boolean]>([
    ['https on the service', {}, 'v', true],
    ['the loopback service of a test build', { url: 'http://localhost:4100/api/vault/write/ses_1' }, 'v', true],
    ['plain http on the service host', { url: 'http://api.tarvels.app/api/vault/write/ses_1' }, 'v', false],
    ['another host', { url: 'https://vault.elsewhere.example/write' }, 'v', false],
    ['a look-alike host', { url: 'https://api.tarvels.app.evil.example/write' }, 'v', false],
    ['another loopback port', { url: 'http://localhost:4101/api/vault/write/ses_1' }, 'v', false],
    ['a query', { url: 'https://api.tarvels.app/api/vault/write/ses_1?to=x' }, 'v', false],
    ['an empty query', { url: 'https://api.tarvels.app/api/vault/write/ses_1?' }, 'v', false],
    ['a fragment', { url: 'https://api.tarvels.app/api/vault/write/ses_1#x' }, 'v', false],
    ['a user', { url: 'https://ops@api.tarvels.app/api/vault/write/ses_1' }, 'v', false],
    ['a user and password', { url: 'https://ops:pw@api.tarvels.app/api/vault/write/ses_1' }, 'v', false],
    ['an empty user', { url: 'https://@api.tarvels.app/api/vault/write/ses_1' }, 'v', false],
    ['another scheme', { url: 'ftp://api.tarvels.app/x' }, 'v', false],
    ['no address', { url: 'not a url' }, 'v', false],
    ['expired', { expiresAt: new Date(NOW - 1).toISOString() }, 'v', false],
    ['expiring now', { expiresAt: new Date(NOW).toISOString() }, 'v', false],
    ['an unreadable expiry', { expiresAt: 'soon' }, 'v', false],
    ['no credential', { credential: '' }, 'v', false],
    ['no value', {}, '', false],
  ])('%s: may be written to %s', (_case, patch, value, ok) => {
    expect(sessionProblem(session(patch), value, ORIGINS, NOW)).toBe(ok ? null : INVALID_SESSION);
  });
});

describe('writing a secret', () => {
  const answer = (status: number) => Promise.resolve(new Response(null, { status }));

  it('posts the value once with the bearer and nothing the browser would add', async () => {
    const send = vi.fn((_url: string | URL | Request, _init?: RequestInit) => answer(204));
    await expect(
      saveSecret({ slotName: 'api_key', value: 's3cr3t', openSession: () => Promise.resolve(session()) }, { fetch: send as typeof fetch, now: () => NOW, origins: ORIGINS }),
    ).resolves.toBe('api_key saved');
    expect(send).toHaveBeenCalledTimes(1);
    const [url, init] = send.mock.calls[0];
    expect(url).toBe('https://api.tarvels.app/api/vault/write/ses_1');
    expect(init).toEqual({
      method: 'POST',
      headers: { Authorization: 'Bearer vcred_1', 'Content-Type': 'application/json' },
      body: '{"value":"s3cr3t"}',
      credentials: 'omit',
      cache: 'no-store',
      redirect: 'error',
      referrerPolicy: 'no-referrer',
      mode: 'cors',
    });
  });

  it.each<[string, () => Promise<Response>]>([
    ['a refusal', () => answer(403)],
    ['a server failure', () => answer(500)],
    ['a redirect the browser refused to follow', () => Promise.reject(new TypeError('Failed to fetch'))],
  ])('fails on %s with the fixed text', async (_case, reply) => {
    await expect(writeSecret(session(), 'v', { fetch: reply as typeof fetch, now: () => NOW, origins: ORIGINS })).rejects.toThrow(NOT_SAVED);
  });

  it('sends nothing to a session it may not write to', async () => {
    const send = vi.fn(() => answer(204));
    await expect(writeSecret(session({ url: 'https://elsewhere.example/w' }), 'v', { fetch: send as typeof fetch, now: () => NOW, origins: ORIGINS })).rejects.toThrow(INVALID_SESSION);
    expect(send).not.toHaveBeenCalled();
  });

  it('says it could not save when no session opens', async () => {
    const send = vi.fn(() => answer(204));
    await expect(saveSecret({ slotName: 'k', value: 'v', openSession: () => Promise.reject(new Error('stale revision')) }, { fetch: send as typeof fetch })).rejects.toThrow(NOT_SAVED);
    expect(send).not.toHaveBeenCalled();
  });
});
