// What the path below a tarvel names, the rewrites that bring older
// addresses to their current form, and the key of the content the page
// shows.
import { KNOWN_ITEM_TYPES } from '@data/navigation/index.ts';
import { tarvelPath, type AddressParts } from './build-location.ts';

export type TarvelPathItemKind = 'artifact' | 'event' | 'file' | 'integration' | 'workstream' | 'task' | 'record';

export interface TarvelPathInfo {
  // The item the path opens, if any.
  item: { kind: TarvelPathItemKind; id: string } | null;
  threadMessageId: string | null;
  // The segment of "types/<segment>", if any.
  itemTypeSegment: string | null;
  buildSection: string | null;
  pageSlug: string | null;
  setup: boolean;
  newTrigger: boolean;
  // The activity type home, which has a route of its own.
  activity: boolean;
  // Home or a thread: the tarvel's chat fills the content pane.
  chat: boolean;
}

const BUILD_CONTENT_SECTIONS = new Set(['pages', 'data', 'sharing', 'general', 'recovery']);

// Route names of the tarvel's own child paths; any other single segment
// is a workstream id.
const NAMED_CHILDREN = new Set([
  'setup', 'artifacts', 'files', 'threads', 'tasks', 'records', 'build', 'pages', 'shared', 'events',
  'triggers', 'settings', 'connections', 'types', 'activity', 'ai-activity', 'automation',
]);

function decode(segment: string): string {
  try {
    return decodeURIComponent(segment);
  } catch {
    return segment;
  }
}

const ITEM_ROUTES: Readonly<Record<string, TarvelPathItemKind>> = {
  artifacts: 'artifact',
  files: 'file',
  tasks: 'task',
  records: 'record',
};

// `rest` is the path below "/<workspace>/tarvels/<slug>".
export function readTarvelPath(rest: string): TarvelPathInfo {
  const segments = rest.split('/').filter((s) => s !== '').map(decode);
  const info: TarvelPathInfo = {
    item: null,
    threadMessageId: null,
    itemTypeSegment: null,
    buildSection: null,
    pageSlug: null,
    setup: false,
    newTrigger: false,
    activity: false,
    chat: false,
  };
  const [first, second, third] = segments;
  if (first === undefined) return { ...info, chat: true };
  if (first === 'threads' && second) return { ...info, threadMessageId: second, chat: segments.length === 2 };
  if (first in ITEM_ROUTES && second && segments.length === 2) return { ...info, item: { kind: ITEM_ROUTES[first]!, id: second } };
  if (first === 'events' && second && second !== 'new') return { ...info, item: { kind: 'event', id: second } };
  if (first === 'types' && second === 'integration' && third) return { ...info, item: { kind: 'integration', id: third } };
  if (first === 'types' && second) return { ...info, itemTypeSegment: second };
  if (first === 'activity' && segments.length === 1) return { ...info, activity: true };
  if (first === 'build') return { ...info, buildSection: second && BUILD_CONTENT_SECTIONS.has(second) ? second : 'pages' };
  if (first === 'pages' && second) return { ...info, pageSlug: second };
  if (first === 'setup' && segments.length === 1) return { ...info, setup: true };
  if (first === 'triggers' && second === 'new') return { ...info, newTrigger: true };
  if (segments.length === 1 && !NAMED_CHILDREN.has(first)) return { ...info, item: { kind: 'workstream', id: first } };
  return info;
}

// Anchors of the older single-page tarvel view and the paths they became.
const OLD_ANCHORS: Readonly<Record<string, string>> = {
  '#activity': '/activity',
  '#setup': '/setup',
};

// Item types that have a route of their own rather than a type home.
const ROUTED_ITEM_TYPES = new Set(['thread']);

// The address the page should replace the current one with, or null when it
// is already in its current form.
export function normalisedTarvelAddress(workspace: string, tarvelSlug: string, address: AddressParts): string | null {
  const base = tarvelPath(workspace, tarvelSlug);
  if (address.pathname !== base && !address.pathname.startsWith(base + '/')) return null;
  const rest = address.pathname.slice(base.length);
  const info = readTarvelPath(rest);
  const query = new URLSearchParams(address.search);
  const assemble = (pathname: string, q: URLSearchParams) => {
    const search = q.toString();
    return pathname + (search ? '?' + search : '') + address.hash;
  };
  const threadMessage = query.get('threadMessage');
  const legacyType = query.get('itemType');
  const hasItem = info.item !== null || info.threadMessageId !== null;
  const knownSegment = info.itemTypeSegment !== null && KNOWN_ITEM_TYPES.has(info.itemTypeSegment);
  if (threadMessage && !hasItem && !legacyType && (!knownSegment || ROUTED_ITEM_TYPES.has(info.itemTypeSegment!))) {
    query.delete('threadMessage');
    return assemble(base + '/threads/' + encodeURIComponent(threadMessage), query);
  }
  if (legacyType !== null && info.itemTypeSegment === null && !hasItem) {
    query.delete('itemType');
    query.delete('presentation');
    if (KNOWN_ITEM_TYPES.has(legacyType)) {
      query.delete('threadMessage');
      return assemble(base + '/types/' + encodeURIComponent(legacyType), query);
    }
    return assemble(address.pathname, query);
  }
  const anchor = OLD_ANCHORS[address.hash];
  if (anchor && rest === '') return base + anchor + (address.search && address.search !== '?' ? address.search : '');
  return null;
}

// Which content the page shows, as one text.
export function selectedContentKey(info: TarvelPathInfo): string {
  if (info.buildSection !== null) return 'build:' + info.buildSection;
  if (info.pageSlug !== null) return 'page:' + info.pageSlug;
  if (info.item) return info.item.kind + ':' + info.item.id;
  if (info.setup) return 'setup';
  if (info.newTrigger) return 'trigger:new';
  if (info.activity) return 'activity';
  if (info.itemTypeSegment !== null) {
    return (KNOWN_ITEM_TYPES.has(info.itemTypeSegment) ? 'type:' : 'invalid-type:') + info.itemTypeSegment;
  }
  if (info.threadMessageId === null) return 'home';
  return info.threadMessageId;
}
