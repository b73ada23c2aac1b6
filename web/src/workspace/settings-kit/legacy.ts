// Old settings and account-portal addresses, mapped onto today's pages.
import { SETTINGS_PAGES } from './registry.ts';

export interface LegacyRedirect {
  from: string;
  to: string;
  subpaths: boolean;
}

// Longest first, so that a page's own subpath beats the parent it sits under.
export const LEGACY_REDIRECTS: readonly LegacyRedirect[] = [
  { from: '/account-portal', to: '/settings/workspace', subpaths: false },
  ...SETTINGS_PAGES.flatMap((page) => page.legacyPaths.map((legacy) => ({ from: legacy.path, to: legacy.to ?? page.path, subpaths: legacy.subpaths === true }))),
].sort((a, b) => b.from.length - a.from.length);

function cleanPath(path: string): string {
  const bare = path.split(/[?#]/, 1)[0];
  return '/' + bare.split('/').filter((segment) => segment !== '').join('/');
}

// Where an old path (relative to the workspace) leads now; null when it is no old path.
export function legacySettingsPath(path: string): string | null {
  const clean = cleanPath(path);
  for (const { from, to, subpaths } of LEGACY_REDIRECTS) {
    if (clean === from) return to;
    if (subpaths && clean.startsWith(from + '/')) return to + clean.slice(from.length);
  }
  return null;
}

// The whole redirect of an old address inside the workspace: an address
// nothing maps goes to the profile; query and fragment come along.
export function legacySettingsTarget(workspace: string, location: { pathname: string; search: string; hash: string }): string {
  const root = '/' + workspace;
  const pathname = location.pathname === root || location.pathname.startsWith(root + '/') ? location.pathname.slice(root.length) : location.pathname;
  return root + (legacySettingsPath(pathname) ?? '/settings/profile') + location.search + location.hash;
}
