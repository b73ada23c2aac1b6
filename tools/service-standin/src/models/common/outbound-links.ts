// Seeded answers of the outbound-link check: addresses on the allowed hosts
// pass, every other address is refused, as the service refuses what it has
// not vetted. A test can still seed its own answer for the path.
export const OUTBOUND_CHECK_PATH = '/api/outbound-links/check';
export const ALLOWED_OUTBOUND_HOSTS: ReadonlySet<string> = new Set(['allowed.example', 'docs.tarvels.test']);

export interface RestAnswer {
  status: number;
  body?: unknown;
}

export function outboundLinkAnswer(method: string, path: string, body: unknown): RestAnswer | undefined {
  if (method !== 'POST' || path !== OUTBOUND_CHECK_PATH) return undefined;
  const url = (body as { url?: unknown } | null | undefined)?.url;
  if (typeof url !== 'string') return { status: 400, body: { error: 'url is required' } };
  let host: string;
  try {
    host = new URL(url).hostname;
  } catch {
    return { status: 200, body: { status: 'blocked' } };
  }
  return { status: 200, body: { status: ALLOWED_OUTBOUND_HOSTS.has(host) ? 'allowed' : 'blocked' } };
}
