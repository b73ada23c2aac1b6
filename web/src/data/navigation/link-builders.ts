// The paths of the workspace's entities. Every name or id put into a path
// is percent-encoded; paths are relative to the workspace unless a builder
// says otherwise.
import { ARTIFACT_ID_TYPES, idTypeOf, type IdType } from './id-types.ts';
import { splitPath } from './paths.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';

const enc = encodeURIComponent;

export type EntityKind =
  | 'document'
  | 'skill'
  | 'theme'
  | 'plan'
  | 'datatable'
  | 'app'
  | 'adapter'
  | 'function'
  | 'research'
  | 'meetingTranscript'
  | 'artifactThread'
  | 'todoList'
  | 'sharedObject'
  | 'file'
  | 'workstream'
  | 'calendarEvent'
  | 'tarvelAiTrigger'
  | 'functionTrigger'
  | 'todoItem'
  | 'workGroup'
  | 'tarvel'
  | 'tarvelThread'
  | 'agentDelegation'
  | 'actor'
  | 'agentMemoryStore'
  | 'datatableRow'
  | 'recordType'
  | 'tarvelPage'
  | 'webhook'
  | 'learning'
  | 'artifactBrief'
  | 'agentMemoryVersion';

export interface EntityRouteOptions {
  tarvel?: string | null;
  // The thread's root message, for threads and delegations.
  threadRootMessageId?: string | null;
  datatableId?: string | null;
  pageSlug?: string | null;
}

const ARTIFACT_KINDS: ReadonlySet<EntityKind> = new Set<EntityKind>([
  'document',
  'skill',
  'theme',
  'plan',
  'datatable',
  'app',
  'function',
  'research',
  'meetingTranscript',
  'artifactThread',
  'todoList',
]);

export function tarvelPath(tarvel: string): string {
  return '/tarvels/' + enc(tarvel);
}

function trimSlash(base: string): string {
  return base.endsWith('/') ? base.slice(0, -1) : base;
}

export function threadRoute(base: string, messageId: string): string {
  return [trimSlash(base), 'threads', enc(messageId)].join('/');
}

export function taskRoute(base: string, todoItemId: string): string {
  return [trimSlash(base), 'tasks', enc(todoItemId)].join('/');
}

// The thread open in a route: from ".../tarvels/<slug>/threads/<id>", else
// the query `threadMessage`.
export function threadIdFromRoute(pathname: string, search: string): string | null {
  const match = /\/tarvels\/[^/]+\/threads\/([^/]+)\/?$/.exec(pathname);
  if (match) {
    try {
      return decodeURIComponent(match[1]);
    } catch {
      return match[1];
    }
  }
  return new URLSearchParams(search).get('threadMessage');
}

export function taskRouteFromQuery(base: string, search: string): string | null {
  const task = new URLSearchParams(search).get('task');
  return task ? taskRoute(base, task) : null;
}

export function entityRoute(kind: EntityKind, id: string, options: EntityRouteOptions = {}): string | null {
  const tarvel = options.tarvel || null;
  const under = (path: string) => (tarvel ? tarvelPath(tarvel) + path : null);
  if (ARTIFACT_KINDS.has(kind)) return (tarvel ? tarvelPath(tarvel) : '') + '/artifacts/' + enc(id);
  switch (kind) {
    case 'adapter':
      return tarvel ? tarvelPath(tarvel) + '/types/integration/' + enc(id) : '/artifacts/' + enc(id);
    case 'sharedObject':
      return under('/types/integration/' + enc(id));
    case 'file':
      return under('/files/' + enc(id));
    case 'workstream':
      return tarvel ? tarvelPath(tarvel) + '/' + enc(id) : '/tarvels';
    case 'calendarEvent':
      return tarvel ? tarvelPath(tarvel) + '/events/' + enc(id) : '/calendar/' + enc(id);
    case 'tarvelAiTrigger':
      return under('/triggers/' + enc(id));
    case 'functionTrigger':
      return under('/types/app');
    case 'todoItem':
      return under('/tasks/' + enc(id));
    case 'workGroup':
      return under('/types/work?group=' + enc(id));
    case 'tarvel':
      return under('');
    case 'tarvelThread':
    case 'agentDelegation': {
      const root = options.threadRootMessageId;
      return tarvel && root ? threadRoute(tarvelPath(tarvel), root) : null;
    }
    case 'actor':
      return id.startsWith('user_') ? '/account-portal/members?openUser=' + enc(id) : null;
    case 'agentMemoryStore':
      return under('/connections/agents?store=' + enc(id));
    case 'datatableRow':
      return under('/records/' + enc(id));
    case 'recordType':
      return options.datatableId ? (tarvel ? tarvelPath(tarvel) : '') + '/artifacts/' + enc(options.datatableId) : null;
    case 'tarvelPage':
      if (!tarvel) return null;
      return options.pageSlug
        ? tarvelPath(tarvel) + '/pages/' + enc(options.pageSlug)
        : tarvelPath(tarvel) + '/build/pages?page=' + enc(id);
    case 'webhook':
      return under('/connections/webhooks?webhook=' + enc(id));
    default:
      return null;
  }
}

const KIND_OF_TYPE: Partial<Record<IdType | string, EntityKind>> = {
  Workstream: 'workstream',
  Document: 'document',
  Skill: 'skill',
  Theme: 'theme',
  Plan: 'plan',
  Datatable: 'datatable',
  File: 'file',
  App: 'app',
  Adapter: 'adapter',
  Function: 'function',
  WebSearch: 'research',
  CalendarEvent: 'calendarEvent',
  TarvelAiTrigger: 'tarvelAiTrigger',
  MeetingTranscript: 'meetingTranscript',
  ArtifactBrief: 'artifactBrief',
  ArtifactThread: 'artifactThread',
  SharedObject: 'sharedObject',
  WorkstreamLearning: 'learning',
  Tarvel: 'tarvel',
  TarvelMessage: 'tarvelThread',
  TodoList: 'todoList',
  TodoItem: 'todoItem',
  User: 'actor',
  EmailUser: 'actor',
  AgentMemoryStore: 'agentMemoryStore',
  AgentMemoryFileVersion: 'agentMemoryVersion',
  AgentDelegation: 'agentDelegation',
  WorkGroup: 'workGroup',
  DatatableRow: 'datatableRow',
  RecordType: 'recordType',
  TarvelPage: 'tarvelPage',
};

export function entityKindOfId(id: string): EntityKind | null {
  const type = idTypeOf(id);
  return type ? KIND_OF_TYPE[type] ?? null : null;
}

export function entityRouteById(id: string, options: EntityRouteOptions = {}): string | null {
  const kind = entityKindOfId(id);
  return kind ? entityRoute(kind, id, options) : null;
}

// Full URLs (workspace included) of activity entries.
export function workstreamRoute(workspace: string, tarvel: string, workstreamId: string): string {
  return '/' + workspace + tarvelPath(tarvel) + '/' + enc(workstreamId);
}

// The tarvel of a workstream link: the route parameter, else the tarvel of
// the current path, else the given one.
export function tarvelForWorkstreamLink(param: string | null | undefined, currentPath: string, given: string | null | undefined): string | null {
  if (param) return param;
  const match = /^\/[^/]+\/tarvels\/([^/?#]+)/.exec(currentPath);
  if (match) {
    try {
      return decodeURIComponent(match[1]);
    } catch {
      return match[1];
    }
  }
  return given || null;
}

const ACTIVITY_ARTIFACTS: ReadonlySet<string> = new Set([
  'artifact_thread',
  'plan',
  'web_search',
  'document',
  'skill',
  'datatable',
  'app',
  'todo_list',
  'meeting_transcript',
]);

export function activityEntityUrl(
  workspace: string,
  activityType: string,
  id: string,
  options: { tarvel?: string | null; threadRootMessageId?: string | null; todoListId?: string | null } = {},
): string {
  const root = '/' + workspace;
  const tarvel = options.tarvel || null;
  switch (activityType) {
    case 'tarvel_thread':
      if (tarvel && options.threadRootMessageId) return root + threadRoute(tarvelPath(tarvel), options.threadRootMessageId);
      return tarvel ? root + tarvelPath(tarvel) : root + '/tarvels';
    case 'workstream':
      return tarvel ? workstreamRoute(workspace, tarvel, id) : root + '/tarvels';
    case 'calendar_event':
      return tarvel ? root + tarvelPath(tarvel) + '/events/' + enc(id) : root + '/calendar/' + enc(id);
    case 'user':
      return root + '/account-portal/members?openUser=' + enc(id);
    case 'todo_item':
      if (tarvel) return root + taskRoute(tarvelPath(tarvel), id);
      if (options.todoListId) return root + '/artifacts/' + enc(options.todoListId) + '?task=' + enc(id);
      return root + '/artifacts/' + enc(id);
    default:
      if (ACTIVITY_ARTIFACTS.has(activityType) && tarvel) return root + tarvelPath(tarvel) + '/artifacts/' + enc(id);
      return root + '/artifacts/' + enc(id);
  }
}

// The artifact in its owning tarvel, when that is not the tarvel shown.
export function artifactOwnerRoute(
  artifactId: string,
  owner: { routeName?: string | null; name: string } | null,
  currentTarvel: string | null | undefined,
): string | null {
  if (!owner) return null;
  const name = owner.routeName || owner.name;
  if (!name || name === currentTarvel) return null;
  return tarvelPath(name) + '/artifacts/' + enc(artifactId);
}

// ---- tarvel settings and the build pane ----------------------------------------

export type TarvelSettingsSection = 'general' | 'sharing' | 'recovery' | 'access' | 'secrets';
const TARVEL_SETTINGS: ReadonlySet<string> = new Set(['general', 'sharing', 'recovery', 'access', 'secrets']);

// Null for an unknown section.
export function tarvelSettingsSection(section: string | null | undefined): TarvelSettingsSection | null {
  if (!section) return 'general';
  if (section === 'people') return 'sharing';
  if (section === 'conversations') return 'general';
  return TARVEL_SETTINGS.has(section) ? (section as TarvelSettingsSection) : null;
}

export function tarvelSettingsRoute(tarvelRoute: string, section: TarvelSettingsSection): string {
  return trimSlash(tarvelRoute) + '/build/' + section;
}

// Old settings paths of a tarvel, rewritten to its build pane; null when
// the path is not one of them.
export function rewriteTarvelSettingsPath(route: string): string | null {
  const { pathname, search, hash } = splitPath(route);
  const segments = pathname.split('/').filter((s) => s !== '');
  const [workspace, a, b, slug, section, ...rest] = segments;
  if (workspace && a === 'settings' && b === 'tarvels' && slug && rest.length === 0) {
    const target = tarvelSettingsSection(section) ?? 'general';
    return `/${workspace}/tarvels/${slug}/build/${target}` + search + hash;
  }
  const [ws, t, tarvelSlug, settings, tarvelSection, ...more] = segments;
  if (ws && t === 'tarvels' && tarvelSlug && settings === 'settings' && more.length === 0) {
    const target = tarvelSettingsSection(tarvelSection);
    return target ? `/${ws}/tarvels/${tarvelSlug}/build/${target}` + search + hash : null;
  }
  return null;
}

const FOCUS_PART = /^[A-Za-z0-9_.-]+$/;
const FOCUS_PROVIDERS: ReadonlySet<string> = new Set(['slack', 'discord', 'google', 'email', 'github']);

export function isSettingFocusKey(key: string): boolean {
  const [kind, ...parts] = key.split(':');
  if (parts.length === 0 || !parts.every((p) => FOCUS_PART.test(p))) return false;
  if (kind === 'integration') return parts.length === 1 && FOCUS_PROVIDERS.has(parts[0]);
  if (kind === 'secret') return parts.length === 1 || parts.length === 2;
  if (kind === 'approval') return parts.length === 1;
  return false;
}

export const SETTING_FOCUS_QUERY_KEYS = ['from', 'wait'] as const;

export type BuildSection =
  | 'pages'
  | 'data'
  | 'guidance'
  | 'automation'
  | 'connections'
  | 'sharing'
  | 'general'
  | 'recovery'
  | 'access'
  | 'secrets';

export const BUILD_SECTION_LABELS: Readonly<Record<BuildSection, string>> = {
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

export function buildSectionRoute(tarvelRoute: string, section: BuildSection = 'pages'): string {
  const base = trimSlash(tarvelRoute);
  if (section === 'guidance') return base + '/types/skill';
  if (section === 'automation') return base + '/automation';
  if (section === 'connections') return base + '/connections';
  return base + '/build/' + section;
}

export function tarvelPageRoute(tarvelRoute: string, slug: string, draftId?: string | null): string {
  return trimSlash(tarvelRoute) + '/pages/' + enc(slug) + (draftId ? '?draft=' + enc(draftId) : '');
}

export const buildSectionKey = (section: BuildSection): string => 'build:' + section;
export const pageKey = (slug: string): string => 'page:' + slug;

// ---- connections -------------------------------------------------------------------

export type ConnectionsSection = 'agents' | 'data-adapters' | 'email' | 'slack' | 'discord' | 'google' | 'github' | 'webhooks';

export function connectionsRoute(tarvelRoute: string, section: ConnectionsSection = 'data-adapters', newIntegration?: string | null): string {
  const base = trimSlash(tarvelRoute) + '/connections' + (section === 'data-adapters' ? '' : '/' + section);
  return newIntegration ? base + '?newIntegration=' + enc(newIntegration) : base;
}

const SETTINGS_CONNECTIONS: ReadonlySet<string> = new Set(['email', 'slack', 'discord', 'google', 'github']);

// Old connection paths of a tarvel; null when the path is not one of them.
export function rewriteConnectionsPath(route: string): string | null {
  const { pathname, search, hash } = splitPath(route);
  const segments = pathname.split('/').filter((s) => s !== '');
  if (segments.length < 3 || segments[1] !== 'tarvels') return null;
  const base = '/' + segments.slice(0, 3).join('/');
  const rest = segments.slice(3);
  if (rest.length === 2 && rest[0] === 'settings' && rest[1] === 'sharing') return base + '/connections' + search + hash;
  if (rest.length === 2 && rest[0] === 'settings' && SETTINGS_CONNECTIONS.has(rest[1])) return base + '/connections/' + rest[1] + search + hash;
  if (rest.length === 2 && rest[0] === 'connections' && rest[1] === 'sharing') return base + '/connections';
  if (rest.length === 3 && rest[0] === 'types' && rest[1] === 'integration' && rest[2].startsWith('tsh_')) return base + '/connections';
  return null;
}

// ---- agent guidance -----------------------------------------------------------------

export type GuidanceSection = 'agent' | 'repositories' | 'skills' | 'memory';
const GUIDANCE: ReadonlySet<string> = new Set(['agent', 'repositories', 'skills', 'memory']);

export function guidanceSectionOf(search: string): GuidanceSection | null {
  const query = new URLSearchParams(search);
  const section = query.get('section');
  if (section && GUIDANCE.has(section)) return section as GuidanceSection;
  if (query.get('codeSources') === 'open' || query.has('addFolder')) return 'repositories';
  if (query.get('connections') === 'open') return 'agent';
  return null;
}

export function memoryStoreOf(search: string): string | null {
  const store = new URLSearchParams(search).get('store');
  return store && store.startsWith('amst_') ? store : null;
}

// The route of a guidance section for a tarvel route ("/<ws>/tarvels/<slug>"),
// with what is left of the query.
export function guidanceSectionRoute(section: GuidanceSection, tarvelRoute: string, search: string): string {
  const query = new URLSearchParams(search);
  for (const key of ['section', 'codeSources', 'addFolder', 'connections']) query.delete(key);
  const rest = query.toString();
  const tail = rest ? '?' + rest : '';
  const base = trimSlash(tarvelRoute);
  const workspacePart = '/' + (base.split('/').filter((s) => s !== '')[0] ?? '');
  if (section === 'agent' || section === 'memory') return workspacePart + '/settings/agents' + tail;
  if (section === 'repositories') return connectionsRoute(base, 'github') + tail;
  return base + '/types/skill' + tail;
}

// ---- security --------------------------------------------------------------------------

export const securityTarvelRoute = (tarvelId: string): string => '/tarvels/' + enc(tarvelId);
export const securityIntegrationRoute = (tarvelId: string, integrationId: string): string =>
  securityTarvelRoute(tarvelId) + '/types/integration/' + enc(integrationId);
export const securitySecretRoute = (tarvelId: string, integrationId: string, slot: string): string =>
  securityIntegrationRoute(tarvelId, integrationId) + '?tab=secrets&secret=' + enc(integrationId + ':' + slot);

export function accessSubjectRoute(tarvelId: string, subject: { kind: 'adapter' | 'artifact'; id: string }): string {
  return subject.kind === 'adapter' ? securityIntegrationRoute(tarvelId, subject.id) : '/artifacts/' + enc(subject.id);
}

// ---- links that open in a window of their own ----------------------------------------------

// App and artifact links, which deep links open in a new workspace window.
export function isAppOrArtifactLink(pathname: string, workspace: string | null | undefined): boolean {
  const segments = pathname.split('/').filter((s) => s !== '');
  const isArtifact = (id: string | undefined) => {
    const type = id ? idTypeOf(id) : null;
    return type !== null && ARTIFACT_ID_TYPES.has(type);
  };
  if (segments.length === 2 && segments[0] === 'app') return idTypeOf(segments[1]) === 'App';
  if (segments.length === 2 && segments[0] === 'artifacts') return isArtifact(segments[1]);
  return segments.length === 3 && !!workspace && segments[0] === workspace && segments[1] === 'artifacts' && isArtifact(segments[2]);
}

// Where the theme editor opens a theme.
export const themeEditorPath = (workspace: string, id: string) => `/${workspace}/themes/${encodeURIComponent(id)}`;

// Every address a person copies, shares or opens outside the application:
// on the configured web origin, never the window's own (the asset scheme
// means nothing to anyone else).
export function webAddress(path: string, origin: string = WEB_ORIGIN): string {
  const base = origin.replace(/\/+$/, '');
  if (path === '') return base;
  return base + (path.startsWith('/') ? path : '/' + path);
}
