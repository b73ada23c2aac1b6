import type { AuthContext } from './request.ts';

export type StoredCredentials =
  | { status: 'present'; accessToken: string; refreshToken?: string | null; revision: number }
  | { status: 'missing'; revision: number }
  | { status: 'unavailable'; revision: number; errorCode?: string };

// The desktop session a token was issued for, read from its payload without
// checking the signature (the service checks it; here it only tells which
// sign-in the token belongs to).
export function desktopSessionIdOf(token: string): string | undefined {
  const payload = token.split('.')[1];
  if (!payload) return undefined;
  try {
    const base64 = payload.replace(/-/g, '+').replace(/_/g, '/');
    const padded = base64 + '='.repeat((4 - (base64.length % 4)) % 4);
    const claims = JSON.parse(atob(padded)) as { desktopSessionId?: unknown };
    return typeof claims.desktopSessionId === 'string' ? claims.desktopSessionId : undefined;
  } catch {
    return undefined;
  }
}

function bearerOf(headers: Record<string, string>): string | undefined {
  const entry = Object.entries(headers).find(([name]) => name.toLowerCase() === 'authorization');
  if (!entry || !entry[1].startsWith('Bearer ')) return undefined;
  return entry[1].slice('Bearer '.length);
}

// A response belongs to the identity that is signed in now only when the
// credential it was requested with is still the stored one.
export function createIdentityCheck(readStoredCredentials: () => Promise<StoredCredentials>) {
  return async function isResponseCurrent(authContext: AuthContext): Promise<boolean> {
    const sent = bearerOf(authContext.headers);
    if (sent === undefined) return true;
    const stored = await readStoredCredentials();
    if (stored.status !== 'present') return false;
    const sentSession = desktopSessionIdOf(sent);
    const storedSession = desktopSessionIdOf(stored.accessToken);
    if (sentSession !== undefined && storedSession !== undefined) return sentSession === storedSession;
    return sent === stored.accessToken;
  };
}
