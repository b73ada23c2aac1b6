// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { initialLoginTab, type LoginTabInputs } from './login-tab.ts';

const NEVER: LoginTabInputs = { mode: null, error: null, redirect: null, returnUrl: null, signedInBefore: null, storedWorkspace: null };

describe('the sign-in screen opens on', () => {
  it.each([
    ['a machine that never signed in', {}, 'create'],
    ['mode=signin', { mode: 'signin' }, 'signin'],
    ['mode=create even after a sign-in', { mode: 'create', signedInBefore: '1' }, 'create'],
    ['an error', { error: 'Sign-in was cancelled.' }, 'signin'],
    ['a device redirect', { redirect: '/device?code=1' }, 'signin'],
    ['a device return address', { returnUrl: '/device' }, 'signin'],
    ['an earlier sign-in', { signedInBefore: '1' }, 'signin'],
    ['a storage that cannot be read', { signedInBefore: undefined }, 'signin'],
    ['a stored workspace', { storedWorkspace: 'acme' }, 'signin'],
    ['an unknown mode', { mode: 'other' }, 'create'],
  ] as const)('%s', (_name, given, tab) => {
    expect(initialLoginTab({ ...NEVER, ...given })).toBe(tab);
  });
});
