// The rules of a sign-out that the session controller follows. Signing out
// clears this computer's credentials first and tells the service afterwards:
// a service that never answers must not keep the person signed in.
import type { StoredAuthCredentials } from '@data/auth/index.ts';

type SessionIdOf = (accessToken: string) => string | undefined;

// Whether a clear that lost to a newer revision may be made again at that
// revision: the newer credentials are the same sign-in (a refresh, here or
// in another window, keeps the desktop session and its refresh token), or
// there is nothing stored either way. A new sign-in, or a vault that cannot
// answer, is kept.
export function clearMayRetry(before: StoredAuthCredentials, after: StoredAuthCredentials, sessionIdOf: SessionIdOf): boolean {
  if (after.status === 'unavailable' || before.status === 'unavailable') return false;
  if (after.revision === before.revision) return false;
  if (before.status === 'missing' || after.status === 'missing') return before.status === after.status;
  const session = sessionIdOf(before.accessToken);
  return before.refreshToken !== null && before.refreshToken === after.refreshToken && session === sessionIdOf(after.accessToken);
}

// A clear is tried at most this many times before the newer credentials win.
export const CLEAR_ATTEMPTS = 3;
