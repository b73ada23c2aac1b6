// The pane's tabs and subsections, and which of them a tarvel's health
// issues mark for attention.
import { isBuildSub, isSettingsSub } from '@workspace/tarvel/index.ts';
import type { BuildLocation, BuildTab } from '@workspace/tarvel/index.ts';

export const ATTENTION_LABEL = ', needs attention';

// The location the pane shows for what it was given: a build location
// without a known sub is the set-up, settings without one is General.
export function shownLocation(location: BuildLocation): BuildLocation {
  if (location.tab === 'build') {
    const sub = location.sub && isBuildSub(location.sub) ? location.sub : 'setup';
    return { tab: 'build', sub, detail: sub === location.sub ? location.detail : null };
  }
  if (location.tab === 'settings') {
    const sub = location.sub && isSettingsSub(location.sub) ? location.sub : 'general';
    return { tab: 'settings', sub, detail: null };
  }
  return { tab: 'sharing', sub: null, detail: null };
}

// Where a click on a tab or sub-tab goes: each starts at its first section.
export function tabLocation(tab: BuildTab): BuildLocation {
  if (tab === 'build') return { tab, sub: 'setup', detail: null };
  if (tab === 'settings') return { tab, sub: 'general', detail: null };
  return { tab, sub: null, detail: null };
}

// The automation section hands its tools and connections view to the
// connections screens; the location's detail names which ("functions", or
// "functions." and a part of it such as "data-adapters").
export function connectionsDetail(location: BuildLocation): string | null {
  if (location.tab !== 'build' || location.sub !== 'automation' || !location.detail) return null;
  const detail = location.detail;
  return detail === 'functions' || detail.startsWith('functions.') ? detail : null;
}

// A health issue's scope, as the section it concerns.
export function sectionOfScope(scope: string): string {
  return scope === 'skill' ? 'guidance' : scope;
}

const TAB_OF_SECTION: Record<string, BuildTab> = {
  pages: 'build',
  data: 'build',
  automation: 'build',
  connections: 'build',
  secrets: 'build',
  sharing: 'sharing',
  access: 'sharing',
  general: 'settings',
  recovery: 'settings',
};

const SUB_OF_SECTION: Record<string, string> = {
  pages: 'pages',
  data: 'data',
  automation: 'automation',
  connections: 'automation',
  secrets: 'automation',
};

export interface Attention {
  tabs: ReadonlySet<BuildTab>;
  subs: ReadonlySet<string>;
}

// Which tabs and build subsections carry a dot. A viewer who cannot
// configure the tarvel sees the lock screen under Build, so nothing there
// may ask for their attention.
export function attentionOf(scopes: readonly string[], canConfigure: boolean): Attention {
  const tabs = new Set<BuildTab>();
  const subs = new Set<string>();
  for (const scope of scopes) {
    const section = sectionOfScope(scope);
    const tab = TAB_OF_SECTION[section];
    if (!tab || (tab === 'build' && !canConfigure)) continue;
    tabs.add(tab);
    const sub = SUB_OF_SECTION[section];
    if (sub) subs.add(sub);
  }
  return { tabs, subs };
}

// The scope of a health problem of the needs-you model, by its kind: where
// in the build pane its fix lives. Problems about the viewer (delegations,
// memory) or shown elsewhere (failing Apps) have none.
const SCOPE_OF_KIND: Record<string, string> = {
  connection: 'connections',
  github_repository: 'connections',
  computer_problem: 'connections',
  folder_problem: 'connections',
  computer_quiet: 'connections',
  adapter_secret: 'secrets',
  bot_stalled: 'automation',
  skill_unused: 'skill',
  skill_needs_improvement: 'skill',
  page_binding: 'pages',
  record_type_sync: 'data',
};

export function healthScopesOf(problems: readonly { kind: string; scope?: string }[]): string[] {
  const scopes = new Set<string>();
  for (const problem of problems) {
    if (problem.scope === 'viewer') continue;
    const scope = SCOPE_OF_KIND[problem.kind];
    if (scope) scopes.add(scope);
  }
  return [...scopes];
}
