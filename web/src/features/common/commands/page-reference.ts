// What a workspace page is, read from its path: the object it shows, or a
// label and the companion program's command that reads the same thing. The
// "Mention to AI" command and the pages engine both tell an AI about the
// page from this.
import { SERVICE_DOMAIN } from '@data/navigation/index.ts';
import { idTypeOf } from '@data/navigation/index.ts';

export type PageKind = 'item' | 'page';

export interface PageReference {
  kind: PageKind;
  tarvel: string;
  objectId: string | null;
  // Empty for an object: shown as "this item".
  label: string;
  readCommand: string | null;
}

export interface PageReferenceOptions {
  // When given, the path must be inside this tarvel (case-insensitively).
  tarvel?: string | null;
  // The entity id of the page's own link, when the page has one.
  entityId?: string | null;
}

const OBJECT_ID = /^[a-z]+(?:_[a-z]+)*_[A-Za-z0-9_-]+$/;

export function isObjectId(text: string): boolean {
  return OBJECT_ID.test(text) && idTypeOf(text) !== null;
}

const DAY = /^\d{4}-\d{2}-\d{2}$/;
const PAGE_SLUG = /^[a-z][a-z0-9-]{0,39}$/;
const DRAFT = /^[A-Za-z0-9_-]{1,200}$/;
const GROUP = /^[A-Za-z0-9_-]+$/;

const CONNECTION_LABELS: Readonly<Record<string, string>> = {
  agents: 'Your agents',
  email: 'Email',
  slack: 'Slack',
  discord: 'Discord',
  google: 'Google',
  github: 'Repos & Folders',
  sharing: 'Sharing',
};
const INTEGRATION_KINDS: ReadonlySet<string> = new Set(['email', 'slack', 'discord', 'google']);

const BUILD_LABELS: Readonly<Record<string, string>> = {
  pages: 'Pages',
  data: 'Data',
  guidance: 'Guidance',
  sharing: 'Sharing',
  general: 'General',
  access: 'Access',
  secrets: 'Secrets',
  recovery: 'Recovery',
};

interface Described {
  label: string;
  readCommand: string | null;
}

const PAGE_LIST = 'tarvels page list --json';

function decode(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

function automation(tools: boolean): Described {
  return tools ? { label: 'Automation, Tools', readCommand: null } : { label: 'Automation, Bots', readCommand: 'tarvels bot list --json' };
}

function connections(kind: string | undefined): Described {
  if (!kind) return { label: 'Connections, Data adapters', readCommand: null };
  const named = CONNECTION_LABELS[kind];
  return {
    label: named ? 'Connections, ' + named : 'Connections',
    readCommand: INTEGRATION_KINDS.has(kind) ? 'tarvels integration list --json' : null,
  };
}

function describe(rest: readonly string[], query: URLSearchParams): Described {
  const [first, second, third] = rest;
  if (first === undefined) return { label: 'Home', readCommand: null };
  switch (first) {
    case 'activity':
    case 'ai-activity': {
      const day = query.get('day');
      return day && DAY.test(day)
        ? { label: 'Activity, ' + day, readCommand: `tarvels workstream day-summary get --date ${day} --json` }
        : { label: 'Activity', readCommand: null };
    }
    case 'automation':
      return automation(query.get('section') === 'functions');
    case 'pages': {
      const draft = query.get('draft');
      const suffix = draft && DRAFT.test(draft) ? ` (draft ${draft})` : '';
      if (second !== undefined && PAGE_SLUG.test(second) && second !== 'new') {
        return { label: 'Page ' + second + suffix, readCommand: `tarvels page get --page ${second} --json` };
      }
      return { label: (second === 'new' ? 'New page' : 'A page') + suffix, readCommand: PAGE_LIST };
    }
    case 'build': {
      if (second === undefined) return { label: 'Build', readCommand: null };
      if (second === 'automation') {
        const inner = automation(third === 'functions' || query.get('section') === 'functions');
        return { label: 'Build, ' + inner.label, readCommand: inner.readCommand };
      }
      if (second === 'connections') {
        const inner = connections(third);
        return { label: 'Build, ' + inner.label, readCommand: inner.readCommand };
      }
      const label = BUILD_LABELS[second];
      if (!label) return { label: 'Build', readCommand: null };
      const readCommand = second === 'pages' ? PAGE_LIST : second === 'data' ? 'tarvels type list --json' : null;
      return { label: 'Build, ' + label, readCommand };
    }
    case 'connections':
      return connections(second);
    case 'settings':
      if (second === undefined) return { label: 'Settings', readCommand: null };
      return { label: 'Settings, ' + second.charAt(0).toUpperCase() + second.slice(1).replaceAll('-', ' '), readCommand: null };
    case 'types':
      if (second === 'work') {
        const group = query.get('group');
        return { label: 'Memory', readCommand: group && GROUP.test(group) ? `tarvels group get --group ${group} --all --json` : 'tarvels group list --json' };
      }
      if (second === 'skill') return { label: 'Agent Guidance', readCommand: null };
      return { label: 'A page', readCommand: null };
    default:
      return { label: 'A page', readCommand: null };
  }
}

// `location` is a path with its query ("/ws/tarvels/plan/activity?day=…").
export function readPageReference(location: string, options: PageReferenceOptions = {}): PageReference | null {
  const url = new URL(location, 'http://page.invalid');
  const segments = url.pathname.split('/').filter(Boolean).map(decode);
  // "tarvels" is the first segment, or the second after the workspace.
  const at = segments[0] === 'tarvels' ? 0 : segments[1] === 'tarvels' ? 1 : -1;
  const tarvel = at >= 0 ? segments[at + 1] : undefined;
  if (!tarvel) return null;
  if (options.tarvel && options.tarvel.toLowerCase() !== tarvel.toLowerCase()) return null;
  const rest = segments.slice(at + 2);
  const task = url.searchParams.get('task');
  const objectId =
    (options.entityId && isObjectId(options.entityId) ? options.entityId : null) ??
    (task && isObjectId(task) ? task : null) ??
    [...rest].reverse().find(isObjectId) ??
    null;
  if (objectId) return { kind: 'item', tarvel, objectId, label: '', readCommand: `tarvels get --id ${objectId} --json` };
  return { kind: 'page', tarvel, objectId: null, ...describe(rest, url.searchParams) };
}

export function pageLabelOf(reference: Pick<PageReference, 'label'>): string {
  return reference.label || 'this item';
}

const LOCAL_HOSTS: ReadonlySet<string> = new Set(['localhost', '127.0.0.1', '[::1]']);

// Whether a pasted link can point at an object of this product. Local hosts
// count only for a build whose own web origin is local: a release must not
// take a link to a stranger's development server for one of its objects.
export function isObjectLinkUrl(raw: string, webOrigin: string): boolean {
  let url: URL;
  try {
    url = new URL(raw);
  } catch {
    return false;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return false;
  const host = url.hostname.toLowerCase();
  if (host === SERVICE_DOMAIN || host.endsWith('.' + SERVICE_DOMAIN)) return true;
  if (!LOCAL_HOSTS.has(host)) return false;
  try {
    return LOCAL_HOSTS.has(new URL(webOrigin).hostname);
  } catch {
    return false;
  }
}
