import { API_ORIGIN, WEB_ORIGIN } from './config.ts';

export function getApiUrl(webOrigin: string = WEB_ORIGIN): string {
  return webOrigin;
}

export function getApiResourceUrl(apiOrigin: string = API_ORIGIN): string {
  return apiOrigin;
}

// The service base: the configured API origin without trailing slashes and
// without a trailing "/graphql", so a deployment may name either form.
export function getGraphQLApiUrl(apiOrigin: string = API_ORIGIN): string {
  return apiOrigin.replace(/\/+$/, '').replace(/\/graphql$/i, '');
}

export const getServiceApiUrl = getGraphQLApiUrl;

export function getGraphQLUrl(apiOrigin: string = API_ORIGIN): string {
  return getGraphQLApiUrl(apiOrigin) + '/graphql';
}

export interface PageLocation {
  protocol: string;
  host: string;
}

function currentPage(): PageLocation | undefined {
  return typeof location === 'undefined' ? undefined : { protocol: location.protocol, host: location.host };
}

export function streamUrlFor(graphqlUrl: string, page: PageLocation | undefined = currentPage()): string {
  const url = graphqlUrl.endsWith('/graphql') ? graphqlUrl.slice(0, -'/graphql'.length) + '/graphql/ws' : graphqlUrl + '/ws';
  if (/^https?:/i.test(url)) return 'ws' + url.slice(4);
  const scheme = page?.protocol === 'https:' ? 'wss:' : 'ws:';
  return scheme + '//' + (page?.host ?? '') + url;
}

export function getGraphQLStreamUrl(apiOrigin: string = API_ORIGIN, page?: PageLocation): string {
  return streamUrlFor(getGraphQLUrl(apiOrigin), page ?? currentPage());
}

// Links stored by other deployments point at their own API origin; the path
// under "/api/" is what names the resource, so it is moved to ours.
export function resolveApiResourceUrl(url: string | null | undefined, apiOrigin: string = API_ORIGIN): string | null {
  if (url === null || url === undefined || url === '') return null;
  const base = getGraphQLApiUrl(apiOrigin);
  if (url.startsWith('/api/')) return base + url;
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return url;
  }
  if (!parsed.pathname.startsWith('/api/')) return url;
  let ours: string;
  try {
    ours = new URL(base).origin;
  } catch {
    return url;
  }
  if (parsed.origin === ours) return url;
  return base + parsed.pathname + parsed.search + parsed.hash;
}
