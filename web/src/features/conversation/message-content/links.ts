// Which addresses from messages may become links, and which file addresses
// may carry the viewer's token. Everything a message names passes here
// first: text runs, markdown links and images, found addresses, link cards.
import { WEB_ORIGIN, getGraphQLApiUrl } from '@data/transport/index.ts';

const FOLLOWED_SCHEMES: ReadonlySet<string> = new Set(['http:', 'https:', 'mailto:', 'tel:']);

export type SafeLink = { kind: 'external'; href: string } | { kind: 'in-page'; href: string };

// The link an address may become, or null when it shows as text.
export function safeLink(address: string | null | undefined): SafeLink | null {
  if (typeof address !== 'string') return null;
  const text = address.trim();
  // Browsers drop tabs and line breaks inside addresses and read "\" as
  // "/", so either could turn an in-page path into another host.
  if (text === '' || /[\u0000-\u001f\u007f\\]/.test(text)) return null;
  if (text.startsWith('#')) return { kind: 'in-page', href: text };
  if (text.startsWith('/')) return text.startsWith('//') ? null : { kind: 'in-page', href: text };
  const scheme = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(text);
  if (!scheme) return null;
  let url: URL;
  try {
    url = new URL(text);
  } catch {
    return null;
  }
  if (!FOLLOWED_SCHEMES.has(url.protocol)) return null;
  if ((url.protocol === 'http:' || url.protocol === 'https:') && url.hostname === '') return null;
  return { kind: 'external', href: url.href };
}

export function safeLinkHref(address: string | null | undefined): string | null {
  return safeLink(address)?.href ?? null;
}

const PROTECTED_PATH = /^\/api\/files\/(file_[A-Za-z0-9_-]+)\/content$/;

// The service's file address behind `address` (relative ones resolved on
// the API base), or null when it is not one.
export function protectedFileUrl(address: string | null | undefined, apiBase: string = getGraphQLApiUrl()): URL | null {
  if (typeof address !== 'string' || address.trim() === '') return null;
  let url: URL;
  try {
    url = new URL(address.trim(), apiBase.replace(/\/*$/, '/'));
  } catch {
    return null;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  return PROTECTED_PATH.test(url.pathname) ? url : null;
}

export function isProtectedFileUrl(address: string | null | undefined, apiBase?: string): boolean {
  return protectedFileUrl(address, apiBase) !== null;
}

export function protectedFileId(address: string | null | undefined, apiBase?: string): string | null {
  const url = protectedFileUrl(address, apiBase);
  return url ? PROTECTED_PATH.exec(url.pathname)![1] : null;
}

function originOf(address: string): string | null {
  try {
    return new URL(address).origin;
  } catch {
    return null;
  }
}

// The token goes only to the service's own origins (its API and its web
// site): a message can name a file address on any host, and that host must
// not learn the token.
export function mayCarryBearer(address: string | null | undefined, apiBase: string = getGraphQLApiUrl(), webOrigin: string = WEB_ORIGIN): boolean {
  const url = protectedFileUrl(address, apiBase);
  if (url === null) return false;
  return [originOf(apiBase), originOf(webOrigin)].some((ours) => ours !== null && url.origin === ours);
}

export interface FileRequest {
  url: string;
  init: RequestInit;
}

// How to load a file address: the token on the service's origins, no
// credentials of any kind elsewhere. Null for an address that is no file.
export function fileRequest(address: string | null | undefined, token: string | null, apiBase: string = getGraphQLApiUrl(), webOrigin: string = WEB_ORIGIN): FileRequest | null {
  const url = protectedFileUrl(address, apiBase);
  if (!url) return null;
  const headers: Record<string, string> = {};
  if (token && mayCarryBearer(url.href, apiBase, webOrigin)) headers.Authorization = 'Bearer ' + token;
  return { url: url.href, init: { credentials: 'omit', headers, referrerPolicy: 'no-referrer' } };
}
