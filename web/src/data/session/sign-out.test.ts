// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { StoredAuthCredentials } from '@data/auth/index.ts';
import { clearMayRetry } from './sign-out.ts';

// Tokens here name their desktop session after the colon.
const sessionOf = (token: string) => token.split(':')[1] || undefined;
const present = (accessToken: string, refreshToken: string | null, revision: number): StoredAuthCredentials => ({ status: 'present', accessToken, refreshToken, revision });
const missing = (revision: number): StoredAuthCredentials => ({ status: 'missing', revision });
const unavailable = (revision: number): StoredAuthCredentials => ({ status: 'unavailable', revision, errorCode: 'LOCKED' });

describe('a sign-out whose clear lost to a newer revision', () => {
  it.each<[string, StoredAuthCredentials, StoredAuthCredentials, boolean]>([
    ['a refresh of the same sign-in', present('a1:ds_1', 'r', 3), present('a2:ds_1', 'r', 4), true],
    ['a new sign-in on another session', present('a1:ds_1', 'r', 3), present('b1:ds_2', 'r2', 4), false],
    ['the same session with another refresh token', present('a1:ds_1', 'r', 3), present('a2:ds_1', 'r2', 4), false],
    ['legacy tokens without a refresh token', present('a1', null, 3), present('a2', null, 4), false],
    ['another window signed out first', present('a1:ds_1', 'r', 3), missing(4), false],
    ['nothing stored either way', missing(3), missing(4), true],
    ['a sign-in where nothing was stored', missing(3), present('b1:ds_2', 'r2', 4), false],
    ['a vault that cannot answer now', present('a1:ds_1', 'r', 3), unavailable(4), false],
    ['the same revision', present('a1:ds_1', 'r', 3), present('a1:ds_1', 'r', 3), false],
  ])('%s: cleared again %s', (_name, before, after, retry) => {
    expect(clearMayRetry(before, after, sessionOf)).toBe(retry);
  });
});
