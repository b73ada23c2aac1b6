// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  NO_AUTHORIZATION_URL,
  RECONNECT_TARGET_INVALID,
  authorizationUrlOf,
  googleCapabilitiesFor,
  googleInitiateRequest,
  type GoogleInitiateInput,
} from './initiate.ts';

const input = (extra: Partial<GoogleInitiateInput>): GoogleInitiateInput => ({ product: 'drive', action: 'connect', capabilities: ['read'], tarvelId: 'tarvel_1', ...extra });

describe('the initiate request', () => {
  it.each<[string, Partial<GoogleInitiateInput>]>([
    ['a reconnect without a connection', { action: 'reconnect' }],
    ['a reconnect with a blank connection', { action: 'reconnect', reconnectConnectionId: '  ' }],
    ['an expansion without a connection', { action: 'expand_scopes', reconnectConnectionId: null }],
    ['a first connection that names one', { action: 'connect', reconnectConnectionId: 'gconn_1' }],
  ])('refuses %s', (_, extra) => {
    expect(googleInitiateRequest(input(extra))).toEqual({ ok: false, error: RECONNECT_TARGET_INVALID });
  });

  it.each<[Partial<GoogleInitiateInput>, Record<string, unknown>]>([
    [{}, { action: 'connect', capabilities: 'read', selection: 'exact', tarvelId: 'tarvel_1' }],
    [
      { action: 'reconnect', reconnectConnectionId: ' gconn_1 ', capabilities: ['write', 'read'] },
      { action: 'reconnect', capabilities: 'read,write', selection: 'exact', reconnectConnectionId: 'gconn_1', tarvelId: 'tarvel_1' },
    ],
    [
      { product: 'gmail', action: 'expand_scopes', reconnectConnectionId: 'gconn_2', capabilities: ['read', 'write'] },
      { action: 'expand_scopes', capabilities: 'read,write', selection: 'exact', reconnectConnectionId: 'gconn_2', tarvelId: 'tarvel_1' },
    ],
  ])('%j sends %j', (extra, body) => {
    const request = googleInitiateRequest(input(extra));
    expect(request.ok && request.value.body).toEqual(body);
  });

  it('posts to the product’s own path', () => {
    const request = googleInitiateRequest(input({ product: 'calendar' }));
    expect(request.ok && request.value.path).toBe('/api/google-productivity/calendar/oauth/initiate');
  });
});

describe('what a sign-in asks for', () => {
  const grant = (capabilities: string[], allowedWriteActions: string[] = []) => ({ capabilities, allowedWriteActions });
  it.each([
    ['connect', 'drive', null, ['read']],
    ['connect', 'gmail', grant(['read', 'write']), ['read']],
    ['reconnect', 'drive', grant(['read']), ['read', 'write']],
    ['reconnect', 'calendar', grant(['read']), ['read']],
    ['reconnect', 'calendar', grant(['read', 'write']), ['read', 'write']],
    ['expand_scopes', 'gmail', grant(['read'], ['Send email']), ['read', 'write']],
    // Nothing new to ask for: no sign-in.
    ['expand_scopes', 'gmail', grant(['read', 'write'], ['Send email']), null],
    ['expand_scopes', 'calendar', grant(['read']), null],
    ['expand_scopes', 'calendar', grant([]), ['read']],
  ] as const)('%s of %s with %j asks %j', (action, product, held, wanted) => {
    expect(googleCapabilitiesFor(action, product, held)).toEqual(wanted);
  });
});

describe('the authorization address', () => {
  it.each([
    [{ authorizationUrl: 'https://accounts.google.com/o/oauth2/v2/auth?x=1' }, { ok: true, value: 'https://accounts.google.com/o/oauth2/v2/auth?x=1' }],
    [{ authorizationUrl: 'http://localhost:47900/oauth' }, { ok: true, value: 'http://localhost:47900/oauth' }],
    [{ authorizationUrl: 'javascript:alert(1)' }, { ok: false, error: NO_AUTHORIZATION_URL }],
    [{ authorizationUrl: 'file:///etc/passwd' }, { ok: false, error: NO_AUTHORIZATION_URL }],
    [{ authorizationUrl: 'tarvels://connect-ai' }, { ok: false, error: NO_AUTHORIZATION_URL }],
    [{ authorizationUrl: '/relative/path' }, { ok: false, error: NO_AUTHORIZATION_URL }],
    [{ authorizationUrl: '' }, { ok: false, error: NO_AUTHORIZATION_URL }],
    [{ authorizationUrl: 42 }, { ok: false, error: NO_AUTHORIZATION_URL }],
    [{}, { ok: false, error: NO_AUTHORIZATION_URL }],
    [null, { ok: false, error: NO_AUTHORIZATION_URL }],
    [{ authorizationUrl: 'https://a.example/' + 'x'.repeat(16_384) }, { ok: false, error: NO_AUTHORIZATION_URL }],
  ])('%j gives %j', (answer, checked) => {
    expect(authorizationUrlOf(answer)).toEqual(checked);
  });

  it('takes an address of exactly the longest length', () => {
    const url = 'https://a.example/' + 'x'.repeat(16_384 - 'https://a.example/'.length);
    expect(authorizationUrlOf({ authorizationUrl: url })).toEqual({ ok: true, value: url });
  });
});
