// Whether a link points into this product, and if so which workspace path
// it stands for. The policy comes from the configured web origin: the
// public product accepts its own domain and workspace subdomains, a
// loopback build accepts only itself, and each calls the other's links an
// environment mismatch rather than an outside page.
import { isGlobalRoute } from './paths.ts';

export const SERVICE_DOMAIN = 'tarvels.app';
export const PUBLIC_WEB_ORIGINS: readonly string[] = ['https://' + SERVICE_DOMAIN, 'https://www.' + SERVICE_DOMAIN];
const LOOPBACK_DEVELOPMENT_ORIGINS: readonly string[] = ['http://localhost:3000', 'http://127.0.0.1:3000', 'http://[::1]:3000'];
const LOOPBACK_HOSTS: ReadonlySet<string> = new Set(['localhost', '127.0.0.1', '[::1]']);
const RESERVED_SUBDOMAINS: ReadonlySet<string> = new Set(['api', 'app', 'www', 'assets', 'static', 'cdn']);

export interface LinkPolicy {
  allowedOrigins: ReadonlySet<string>;
  mismatchOrigins: ReadonlySet<string>;
  allowsServiceDomain: boolean;
}

function parseOrigin(text: string): URL | null {
  try {
    return new URL(text);
  } catch {
    return null;
  }
}

function isServiceDomainHost(hostname: string): boolean {
  return hostname === SERVICE_DOMAIN || hostname.endsWith('.' + SERVICE_DOMAIN);
}

export function linkPolicy(webOrigin: string): LinkPolicy {
  const url = parseOrigin(webOrigin);
  const origin = url ? url.origin : webOrigin;
  if (url && isServiceDomainHost(url.hostname)) {
    return {
      allowedOrigins: new Set([origin, ...PUBLIC_WEB_ORIGINS]),
      mismatchOrigins: new Set(LOOPBACK_DEVELOPMENT_ORIGINS),
      allowsServiceDomain: true,
    };
  }
  if (url && LOOPBACK_HOSTS.has(url.hostname)) {
    return { allowedOrigins: new Set([origin]), mismatchOrigins: new Set(PUBLIC_WEB_ORIGINS), allowsServiceDomain: false };
  }
  return { allowedOrigins: new Set([origin]), mismatchOrigins: new Set(), allowsServiceDomain: false };
}

export function isWorkspaceSubdomain(label: string): boolean {
  return /^[a-z0-9][a-z0-9-]{1,28}[a-z0-9]$/.test(label) && !RESERVED_SUBDOMAINS.has(label);
}

// The workspace a host name names as its subdomain, if any.
function workspaceOfHost(hostname: string): string | null {
  if (!hostname.endsWith('.' + SERVICE_DOMAIN)) return null;
  const label = hostname.slice(0, -(SERVICE_DOMAIN.length + 1));
  return isWorkspaceSubdomain(label) ? label : null;
}

export type LinkStatus = 'invalid' | 'firstParty' | 'environmentMismatch' | 'external';

export interface ClassifiedLink {
  rawUrl: string;
  status: LinkStatus;
  href: string;
  origin: string;
  pathname: string;
  search: string;
  hash: string;
  workspace: string | null;
  workspaceSource: 'host' | 'path' | null;
  workspaceMatches: boolean;
  internalPath: string | null;
}

function decode(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

const NO_WORKSPACE_SEGMENTS: ReadonlySet<string> = new Set(['app', 'connect', 'auth', 'embed']);

export function classifyLink(rawUrl: string, policy: LinkPolicy, currentWorkspace: string | null | undefined): ClassifiedLink {
  const blank: ClassifiedLink = {
    rawUrl,
    status: 'invalid',
    href: '',
    origin: '',
    pathname: '',
    search: '',
    hash: '',
    workspace: null,
    workspaceSource: null,
    workspaceMatches: false,
    internalPath: null,
  };
  const url = parseOrigin(rawUrl.trim());
  if (!url) return blank;
  const outside = (status: LinkStatus): ClassifiedLink => ({ ...blank, status, href: url.href, origin: url.origin });
  const hostWorkspace = policy.allowsServiceDomain ? workspaceOfHost(url.hostname) : null;
  if (!policy.allowedOrigins.has(url.origin) && hostWorkspace === null) {
    if (policy.mismatchOrigins.has(url.origin)) return outside('environmentMismatch');
    if (isServiceDomainHost(url.hostname) || LOOPBACK_HOSTS.has(url.hostname)) return outside('environmentMismatch');
    return outside('external');
  }
  const result: ClassifiedLink = {
    ...outside('firstParty'),
    pathname: url.pathname,
    search: url.search,
    hash: url.hash,
  };
  const path = url.pathname + url.search + url.hash;
  const current = currentWorkspace || null;
  if (isGlobalRoute(url.pathname)) return { ...result, workspaceMatches: true, internalPath: path };
  const first = decode(url.pathname.split('/').filter((s) => s !== '')[0] ?? '');
  if (first === 'connect') {
    return current ? { ...result, workspace: current, workspaceSource: 'host', workspaceMatches: true, internalPath: path } : result;
  }
  if (NO_WORKSPACE_SEGMENTS.has(first)) return result;
  const workspace = hostWorkspace ?? (first === '' ? null : first);
  const source = hostWorkspace ? 'host' : workspace ? 'path' : null;
  const matches = workspace !== null && (current ? workspace === current : true);
  return { ...result, workspace, workspaceSource: source, workspaceMatches: matches, internalPath: matches ? path : null };
}

// The address of a path in a workspace on the web: the workspace as
// subdomain when it can be one, else as the first path segment.
export function workspaceWebAddress(origin: string, workspace: string, path: string): string {
  const url = parseOrigin(origin);
  if (url && isWorkspaceSubdomain(workspace)) {
    return url.protocol + '//' + workspace + '.' + url.host + path;
  }
  return (url ? url.origin : origin) + '/' + encodeURIComponent(workspace) + path;
}
