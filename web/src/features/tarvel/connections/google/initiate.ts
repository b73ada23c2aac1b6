// Starting a Google sign-in for one product of a tarvel: what the service
// is asked for, checked before anything is sent, and the address it answers,
// checked before anything is opened.
export type GoogleProduct = 'drive' | 'calendar' | 'gmail';
export type GoogleInitiateAction = 'connect' | 'reconnect' | 'expand_scopes';
export type GoogleCapability = 'read' | 'write';

export const GOOGLE_PRODUCTS: readonly GoogleProduct[] = ['drive', 'calendar', 'gmail'];
export const PRODUCT_LABELS: Record<GoogleProduct, string> = { drive: 'Google Drive', calendar: 'Google Calendar', gmail: 'Gmail' };

export const RECONNECT_TARGET_INVALID = 'Google OAuth reconnect target is invalid.';
export const NO_AUTHORIZATION_URL = 'Google did not return an authorization URL.';
const MAX_AUTHORIZATION_URL = 16_384;

export interface GoogleInitiateInput {
  product: GoogleProduct;
  action: GoogleInitiateAction;
  capabilities: readonly GoogleCapability[];
  tarvelId: string;
  reconnectConnectionId?: string | null;
}

export interface GoogleInitiateRequest {
  path: string;
  body: {
    action: GoogleInitiateAction;
    capabilities: string;
    selection: 'exact';
    reconnectConnectionId?: string;
    tarvelId: string;
  };
}

export type Checked<T> = { ok: true; value: T } | { ok: false; error: string };

export const initiatePath = (product: GoogleProduct) => `/api/google-productivity/${encodeURIComponent(product)}/oauth/initiate`;

// A reconnect or an expansion names the connection it is for; a first
// connection names none.
export function googleInitiateRequest(input: GoogleInitiateInput): Checked<GoogleInitiateRequest> {
  const target = (input.reconnectConnectionId ?? '').trim();
  const needsTarget = input.action !== 'connect';
  if (needsTarget !== (target !== '')) return { ok: false, error: RECONNECT_TARGET_INVALID };
  const capabilities = input.capabilities.includes('write') ? 'read,write' : 'read';
  return {
    ok: true,
    value: {
      path: initiatePath(input.product),
      body: {
        action: input.action,
        capabilities,
        selection: 'exact',
        ...(needsTarget ? { reconnectConnectionId: target } : {}),
        tarvelId: input.tarvelId,
      },
    },
  };
}

// What a sign-in asks Google for. A first connection only reads; a Drive
// reconnect asks to read and write; other reconnects keep what the grant
// had. Expanding asks for writing when the tarvel's rules allow any write
// action, and is not worth a sign-in when that adds nothing.
export function googleCapabilitiesFor(
  action: GoogleInitiateAction,
  product: GoogleProduct,
  grant: { capabilities: readonly string[]; allowedWriteActions: readonly string[] } | null,
): GoogleCapability[] | null {
  const has = new Set(grant?.capabilities ?? []);
  switch (action) {
    case 'connect':
      return ['read'];
    case 'reconnect':
      return product === 'drive' || has.has('write') ? ['read', 'write'] : ['read'];
    case 'expand_scopes': {
      const wanted: GoogleCapability[] = (grant?.allowedWriteActions.length ?? 0) > 0 ? ['read', 'write'] : ['read'];
      return wanted.some((c) => !has.has(c)) ? wanted : null;
    }
  }
}

// The address to open: only a web address of sensible length; anything
// else counts as no address at all.
export function authorizationUrlOf(answer: unknown): Checked<string> {
  const url = typeof answer === 'object' && answer !== null ? (answer as { authorizationUrl?: unknown }).authorizationUrl : undefined;
  if (typeof url !== 'string' || url === '' || url.length > MAX_AUTHORIZATION_URL) return { ok: false, error: NO_AUTHORIZATION_URL };
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return { ok: false, error: NO_AUTHORIZATION_URL };
  }
  if (parsed.protocol !== 'https:' && parsed.protocol !== 'http:') return { ok: false, error: NO_AUTHORIZATION_URL };
  return { ok: true, value: url };
}
