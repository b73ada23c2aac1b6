// Links an App asks to open. The service vets each address first; what it
// does not allow opens on the service's interstitial page instead, which
// shows the address and lets the user decide.
import { getDesktopAccessToken, getGraphQLApiUrl } from '@data/transport/index.ts';

export const OUTBOUND_CHECK_PATH = '/api/outbound-links/check';
export const OUTBOUND_INTERSTITIAL_PATH = '/out';
export const OUTBOUND_MAX_LENGTH = 2048;
export const OUTBOUND_CHECK_TIMEOUT_MS = 5000;

// The address to check, or null when it is never opened.
export function normalizeOutboundUrl(raw: unknown): string | null {
  if (typeof raw !== 'string') return null;
  const text = raw.trim();
  if (text === '' || text.length > OUTBOUND_MAX_LENGTH) return null;
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return null;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  if (url.username !== '' || url.password !== '' || url.hostname === '') return null;
  const normalized = url.href;
  return normalized.length > OUTBOUND_MAX_LENGTH ? null : normalized;
}

export function interstitialUrl(serviceOrigin: string, url: string, appId: string | null | undefined): string {
  const fragment = new URLSearchParams({ u: url });
  if (appId) fragment.set('a', appId);
  return serviceOrigin.replace(/\/+$/, '') + OUTBOUND_INTERSTITIAL_PATH + '#' + fragment.toString();
}

export interface OutboundDeps {
  serviceOrigin(): string;
  accessToken(): Promise<string | null>;
  fetch: typeof fetch;
  open(url: string): Promise<void>;
  timeoutMs?: number;
}

async function isAllowed(deps: OutboundDeps, url: string, appId: string | null): Promise<boolean> {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), deps.timeoutMs ?? OUTBOUND_CHECK_TIMEOUT_MS);
  try {
    const token = await deps.accessToken();
    const headers: Record<string, string> = { 'Content-Type': 'application/json' };
    if (token) headers.Authorization = 'Bearer ' + token;
    const response = await deps.fetch(deps.serviceOrigin().replace(/\/+$/, '') + OUTBOUND_CHECK_PATH, {
      method: 'POST',
      headers,
      body: JSON.stringify({ url, appId }),
      credentials: 'omit',
      signal: controller.signal,
    });
    if (!response.ok) return false;
    const answer = (await response.json()) as { status?: unknown } | null;
    return answer?.status === 'allowed';
  } catch {
    return false;
  } finally {
    clearTimeout(timer);
  }
}

export function createOutboundLinkOpener(deps: OutboundDeps) {
  return async function openOutboundLink(address: unknown, appId?: string | null): Promise<void> {
    const url = normalizeOutboundUrl(address);
    if (!url) return;
    const app = appId || null;
    const target = (await isAllowed(deps, url, app)) ? url : interstitialUrl(deps.serviceOrigin(), url, app);
    await deps.open(target).catch(() => {});
  };
}

export function defaultOutboundDeps(open: (url: string) => Promise<void>): OutboundDeps {
  return {
    serviceOrigin: () => getGraphQLApiUrl(),
    accessToken: getDesktopAccessToken,
    fetch: (input, init) => fetch(input, init),
    open,
  };
}
