// A member's own Google grant that expired is signed in again from the
// settings window: the service gives a Google address, which opens in the
// browser and comes back to the member's Google settings.
import { openServiceAddress, webAddressOf } from '@features/tarvel/connections/index.ts';
import type { GoogleProductKey } from './rules.ts';

export const SIGN_IN_AGAIN = 'Sign in again to connect Google.';
export const NOT_STARTED = 'Google authorization could not be started.';
const MAX_AUTHORIZATION_URL = 16_384;

export interface ReconnectDeps {
  apiBase: string;
  token(): Promise<string | null>;
  fetch(url: string, init: RequestInit): Promise<Response>;
  open(url: string): Promise<unknown>;
}

export interface ReconnectInput {
  product: GoogleProductKey;
  connectionId: string | null | undefined;
  workspace: string;
}

// The failure to show, or null once the address was opened.
export async function reconnectGoogle(deps: ReconnectDeps, input: ReconnectInput): Promise<string | null> {
  const bearer = await deps.token().catch(() => null);
  if (!bearer) return SIGN_IN_AGAIN;
  const connectionId = (input.connectionId ?? '').trim();
  if (connectionId === '') return NOT_STARTED;
  let answer: unknown = null;
  try {
    const response = await deps.fetch(deps.apiBase + '/api/google-productivity/' + encodeURIComponent(input.product) + '/oauth/initiate', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', Authorization: 'Bearer ' + bearer, 'X-Tarvels-Client-Platform': 'desktop' },
      body: JSON.stringify({
        action: 'reconnect',
        // Drive edits what the member chose, so its sign-in asks for both.
        capabilities: input.product === 'drive' ? 'read,write' : 'read',
        selection: 'exact',
        reconnectConnectionId: connectionId,
        returnPath: '/' + input.workspace + '/settings/integrations/google',
      }),
      credentials: 'omit',
      cache: 'no-store',
      redirect: 'error',
      referrerPolicy: 'no-referrer',
    });
    if (!response.ok) return NOT_STARTED;
    answer = await response.json();
  } catch {
    return NOT_STARTED;
  }
  const given = typeof answer === 'object' && answer !== null ? (answer as { authorizationUrl?: unknown }).authorizationUrl : undefined;
  const url = typeof given === 'string' && given.length <= MAX_AUTHORIZATION_URL ? webAddressOf(given) : null;
  if (url === null) return NOT_STARTED;
  try {
    return (await openServiceAddress(url, deps.open)) ? null : NOT_STARTED;
  } catch {
    return NOT_STARTED;
  }
}
