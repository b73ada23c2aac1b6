// The build pane's place in the address: the `build` query value, the older
// section names that links and old full-page paths still use, and the
// redirects that bring those paths into the tarvel's page.
import { tarvelPath as tarvelRoute } from '@data/navigation/index.ts';
import type { BuildLocation, BuildTab } from './context.ts';

export const BUILD_SUBS = ['setup', 'pages', 'data', 'automation'] as const;
export const SETTINGS_SUBS = ['general', 'recovery'] as const;

export const BUILD_TABS: readonly { tab: BuildTab; label: string }[] = [
  { tab: 'build', label: 'Build' },
  { tab: 'sharing', label: 'Sharing' },
  { tab: 'settings', label: 'Settings' },
];

export const SUB_LABELS: Readonly<Record<string, string>> = {
  setup: 'Setup',
  pages: 'Pages',
  data: 'Data',
  automation: 'Automation',
  general: 'General',
  recovery: 'Recovery',
};

// The sections of the older full-page build view, with their labels.
export const OLD_SECTIONS: Readonly<Record<string, string>> = {
  pages: 'Pages',
  data: 'Data',
  guidance: 'Guidance',
  automation: 'Automation',
  connections: 'Connections',
  sharing: 'Sharing',
  general: 'General',
  access: 'Access',
  secrets: 'Secrets',
  recovery: 'Recovery',
};

// A location as callers may still hold it: "connections" is an old tab.
export type AnyBuildLocation = Omit<BuildLocation, 'tab'> & { tab: BuildTab | 'connections' };

export const isBuildSub = (value: string): boolean => (BUILD_SUBS as readonly string[]).includes(value);
export const isSettingsSub = (value: string): boolean => (SETTINGS_SUBS as readonly string[]).includes(value);
const nonEmpty = (value: string | null | undefined): string | null => {
  const trimmed = value?.trim() ?? '';
  return trimmed === '' ? null : trimmed;
};

const build = (sub: string, detail: string | null = null): BuildLocation => ({ tab: 'build', sub, detail });
const SHARING: BuildLocation = { tab: 'sharing', sub: null, detail: null };
const DATA_ADAPTERS = build('automation', 'functions.data-adapters');
const withPrefix = (head: string, rest: string | null): string => (rest ? head + '.' + rest : head);

// Reads an old tab as the tab it became and a build location without a
// valid sub as setup.
export function normalBuildLocation(location: AnyBuildLocation): BuildLocation {
  if (location.tab === 'connections') return build('automation', withPrefix('functions', nonEmpty(location.sub)));
  if (location.tab === 'build') {
    const sub = location.sub && isBuildSub(location.sub) ? location.sub : 'setup';
    return build(sub, nonEmpty(location.detail));
  }
  if (location.tab === 'settings') return { tab: 'settings', sub: location.sub && isSettingsSub(location.sub) ? location.sub : null, detail: null };
  return SHARING;
}

export function encodeBuildLocation(location: AnyBuildLocation): string {
  const normal = normalBuildLocation(location);
  if (normal.tab === 'build') return withPrefix(normal.sub ?? 'setup', normal.detail);
  return withPrefix(normal.tab, normal.sub);
}

// Null means no location: the pane shows "Your AI".
export function decodeBuildLocation(value: string | null | undefined): BuildLocation | null {
  if (value === null || value === undefined) return null;
  const dot = value.indexOf('.');
  const head = (dot < 0 ? value : value.slice(0, dot)).trim();
  const rest = dot < 0 ? null : nonEmpty(value.slice(dot + 1));
  if (head === 'jobs' || head === 'build') return build('setup');
  if (isBuildSub(head)) return build(head, rest);
  switch (head) {
    case 'connections':
      return build('automation', withPrefix('functions', rest));
    case 'sharing':
    case 'access':
    case 'people':
      return SHARING;
    case 'secrets':
      return DATA_ADAPTERS;
    case 'settings':
      if (rest === 'access' || rest === 'people') return SHARING;
      if (rest === 'secrets') return DATA_ADAPTERS;
      return { tab: 'settings', sub: rest && isSettingsSub(rest) ? rest : null, detail: null };
    default:
      return null;
  }
}

export function sameBuildLocation(a: BuildLocation | null, b: BuildLocation | null): boolean {
  if (a === null || b === null) return a === b;
  return encodeBuildLocation(a) === encodeBuildLocation(b);
}

// An old section as a location; null for "guidance", which has no place in
// the pane (its content moved to the skill type home).
export function locationOfOldSection(section: string): BuildLocation | null {
  switch (section) {
    case 'pages':
    case 'data':
    case 'automation':
      return build(section);
    case 'connections':
      return build('automation', 'functions');
    case 'secrets':
      return DATA_ADAPTERS;
    case 'sharing':
    case 'access':
      return SHARING;
    case 'guidance':
      return null;
    default:
      return { tab: 'settings', sub: isSettingsSub(section) ? section : null, detail: null };
  }
}

// The old section a location reads as, for links that still use sections;
// null for build › setup, which had none.
export function oldSectionOfLocation(location: AnyBuildLocation): string | null {
  const normal = normalBuildLocation(location);
  if (normal.tab === 'build') return normal.sub === 'setup' ? null : normal.sub;
  if (normal.tab === 'sharing') return 'sharing';
  return normal.sub ?? 'general';
}

export interface AddressParts {
  pathname: string;
  search: string;
  hash: string;
}

// The same address with `build` set (or removed for null); every other
// query parameter keeps its place.
export function withBuildLocation(address: AddressParts, location: AnyBuildLocation | null): string {
  const query = new URLSearchParams(address.search);
  if (location) query.set('build', encodeBuildLocation(location));
  else query.delete('build');
  const search = query.toString();
  return address.pathname + (search ? '?' + search : '') + address.hash;
}

export function tarvelPath(workspace: string, tarvelSlug: string): string {
  return '/' + workspace + tarvelRoute(tarvelSlug);
}

// Where an old full-page build path goes. `rest` is the path below the
// tarvel ("build/data", "automation", "connections/github"); null when the
// path is not an old build path.
export function oldBuildPathTarget(
  workspace: string,
  tarvelSlug: string,
  rest: string,
  address: { search: string; hash: string },
): string | null {
  const segments = rest.split('/').filter((s) => s !== '').map((s) => safeDecode(s));
  const base = tarvelPath(workspace, tarvelSlug);
  const into = (location: BuildLocation | null, drop: readonly string[] = []) => {
    const query = new URLSearchParams(address.search);
    for (const name of drop) query.delete(name);
    const search = query.toString();
    return withBuildLocation({ pathname: base, search: search ? '?' + search : '', hash: address.hash }, location);
  };
  const [first, second] = segments;
  if (first === 'build') {
    if (segments.length > 2) return null;
    const section = second !== undefined && second in OLD_SECTIONS ? second : 'pages';
    if (section === 'guidance') return base + '/types/skill' + address.hash;
    return into(locationOfOldSection(section));
  }
  if (first === 'automation' && segments.length === 1) {
    const tools = new URLSearchParams(address.search).get('section') === 'functions';
    return into(build('automation', tools ? 'functions' : null), ['section']);
  }
  if (first === 'connections' && segments.length <= 2) {
    if (second === 'agents') return '/' + workspace + '/settings/agents';
    const sub = second === undefined || second === 'sharing' ? null : second;
    return into(build('automation', withPrefix('functions', sub)));
  }
  return null;
}

function safeDecode(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}
