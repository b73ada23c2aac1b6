// The one way a secret value leaves the interface: a single POST to the
// write session the service opened for it. The session's address is pinned
// to the service's own origin before anything is sent, and the request
// carries nothing the browser would add on its own (cookies, a referrer, a
// cached answer) nor follows a redirect somewhere else.
import { API_ORIGIN, WEB_ORIGIN } from '@data/transport/index.ts';

export const INVALID_SESSION = 'The vault session is invalid or expired';
export const NOT_SAVED = 'The secret could not be saved.';

export interface VaultSession {
  url: string;
  credential: string;
  expiresAt: string;
}

export class SecretWriteError extends Error {
  constructor(message: string) {
    super(message);
    this.name = 'SecretWriteError';
  }
}

const LOOPBACK: ReadonlySet<string> = new Set(['localhost', '127.0.0.1', '[::1]']);

function originOf(url: string): string | null {
  try {
    return new URL(url).origin;
  } catch {
    return null;
  }
}

// The service's own origins as this build knows them.
export function serviceOrigins(): string[] {
  return [API_ORIGIN, WEB_ORIGIN].map(originOf).filter((o): o is string => o !== null);
}

function authorityOf(text: string): string {
  const start = text.indexOf('//');
  if (start < 0) return '';
  const end = text.indexOf('/', start + 2);
  return text.slice(start + 2, end < 0 ? undefined : end);
}

// Why a session may not be written to; null when it may.
export function sessionProblem(session: VaultSession | null | undefined, value: string, origins: readonly string[], now: number): string | null {
  if (!session || typeof session.url !== 'string' || !session.credential || value === '') return INVALID_SESSION;
  // The text itself is checked too: "https://host/path?" parses with an empty query.
  if (session.url.includes('?') || session.url.includes('#')) return INVALID_SESSION;
  let url: URL;
  try {
    url = new URL(session.url);
  } catch {
    return INVALID_SESSION;
  }
  // "https://@host" names an empty user, which the parsed address hides.
  if (url.username !== '' || url.password !== '' || authorityOf(session.url).includes('@')) return INVALID_SESSION;
  const secure = url.protocol === 'https:';
  // Plain http only where the service itself is a loopback one (a test or
  // development build).
  const loopbackService = url.protocol === 'http:' && LOOPBACK.has(url.hostname);
  if (!(secure || loopbackService) || !origins.includes(url.origin)) return INVALID_SESSION;
  const expires = Date.parse(session.expiresAt);
  if (!Number.isFinite(expires) || expires <= now) return INVALID_SESSION;
  return null;
}

export interface SecretWriteOptions {
  fetch?: typeof fetch;
  now?: () => number;
  origins?: readonly string[];
}

// Sends `value` once; fails with the text to show.
export async function writeSecret(session: VaultSession, value: string, options: SecretWriteOptions = {}): Promise<void> {
  const problem = sessionProblem(session, value, options.origins ?? serviceOrigins(), (options.now ?? Date.now)());
  if (problem) throw new SecretWriteError(problem);
  const send = options.fetch ?? fetch.bind(globalThis);
  let answer: Response;
  try {
    answer = await send(session.url, {
      method: 'POST',
      headers: { Authorization: 'Bearer ' + session.credential, 'Content-Type': 'application/json' },
      body: JSON.stringify({ value }),
      credentials: 'omit',
      cache: 'no-store',
      redirect: 'error',
      referrerPolicy: 'no-referrer',
      mode: 'cors',
    });
  } catch {
    throw new SecretWriteError(NOT_SAVED);
  }
  if (!answer.ok || answer.redirected || answer.type === 'opaqueredirect') throw new SecretWriteError(NOT_SAVED);
}

export interface SaveSecretInput {
  slotName: string;
  value: string;
  // Opens the write session on the service (the vault session mutation).
  openSession(): Promise<VaultSession>;
}

// Opens a session and writes the value; answers "<slot> saved" or throws the
// text to show.
export async function saveSecret({ slotName, value, openSession }: SaveSecretInput, options: SecretWriteOptions = {}): Promise<string> {
  let session: VaultSession;
  try {
    session = await openSession();
  } catch {
    throw new SecretWriteError(NOT_SAVED);
  }
  await writeSecret(session, value, options);
  return slotName + ' saved';
}

export const secretWriteMessage = (error: unknown): string => (error instanceof SecretWriteError ? error.message : NOT_SAVED);
