// The item last opened in each tarvel, newest tarvel first. The landing
// redirect reads it to reopen the tarvel the user was in; it is kept in
// local storage and in a cookie so other surfaces of the product see it.
import { idTypeOf } from './id-types.ts';
import { ITEM_TYPE_KEYS, TYPE_HOMES } from '@ground/item-types/index.ts';

export const LAST_OPENED_STORAGE_KEY = 'tarvels:tarvel-last-opened';
export const LAST_OPENED_COOKIE = 'tarvels_last_opened';
export const LAST_OPENED_MAX_ENTRIES = 20;
export const LAST_OPENED_MAX_LENGTH = 1000;
const COOKIE_MAX_AGE_S = 15_552_000;

export type LastOpenedKind = 'artifact' | 'event' | 'file' | 'thread' | 'workstream' | 'itemType';

const LETTERS: Readonly<Record<LastOpenedKind, string>> = {
  artifact: 'a',
  event: 'e',
  file: 'f',
  thread: 't',
  workstream: 'w',
  itemType: 'y',
};
const KINDS: Readonly<Record<string, LastOpenedKind>> = Object.fromEntries(
  Object.entries(LETTERS).map(([kind, letter]) => [letter, kind as LastOpenedKind]),
);

// Item type keys and the type homes of a tarvel.
export const KNOWN_ITEM_TYPES: ReadonlySet<string> = new Set<string>([...ITEM_TYPE_KEYS, ...TYPE_HOMES]);

export interface LastOpenedItem {
  kind: LastOpenedKind;
  id: string;
}

export interface LastOpenedEntry {
  tarvelId: string;
  item: LastOpenedItem;
}

const ID = /^[A-Za-z0-9_-]{1,64}$/;
const TARVEL_PREFIX = 'tarvel_';

function validItem(item: LastOpenedItem): boolean {
  if (!ID.test(item.id)) return false;
  return item.kind !== 'itemType' || KNOWN_ITEM_TYPES.has(item.id);
}

function shortTarvelId(tarvelId: string): string {
  return tarvelId.startsWith(TARVEL_PREFIX) ? tarvelId.slice(TARVEL_PREFIX.length) : tarvelId;
}

export function parseLastOpened(text: string | null | undefined): LastOpenedEntry[] {
  if (!text) return [];
  let decoded: string;
  try {
    decoded = decodeURIComponent(text);
  } catch {
    return [];
  }
  const seen = new Set<string>();
  const out: LastOpenedEntry[] = [];
  for (const part of decoded.split('.')) {
    const match = /^([A-Za-z0-9_-]{1,64})~([a-z])([A-Za-z0-9_-]{1,64})$/.exec(part);
    if (!match) continue;
    const kind = KINDS[match[2]];
    if (!kind) continue;
    const entry: LastOpenedEntry = { tarvelId: TARVEL_PREFIX + match[1], item: { kind, id: match[3] } };
    if (!validItem(entry.item) || seen.has(entry.tarvelId)) continue;
    seen.add(entry.tarvelId);
    out.push(entry);
  }
  return out;
}

// Entries that would take the text past its limit are left out.
export function serializeLastOpened(entries: readonly LastOpenedEntry[]): string {
  let text = '';
  let count = 0;
  for (const entry of entries) {
    if (count >= LAST_OPENED_MAX_ENTRIES) break;
    const short = shortTarvelId(entry.tarvelId);
    if (!ID.test(short) || !validItem(entry.item)) continue;
    const part = short + '~' + LETTERS[entry.item.kind] + entry.item.id;
    const next = text === '' ? part : text + '.' + part;
    if (next.length > LAST_OPENED_MAX_LENGTH) continue;
    text = next;
    count += 1;
  }
  return text;
}

// The list after opening `item` in `tarvelId` (null: the tarvel's entry is
// removed); null when nothing changes.
export function recordLastOpened(
  entries: readonly LastOpenedEntry[],
  tarvelId: string,
  item: LastOpenedItem | null,
): LastOpenedEntry[] | null {
  const front = entries[0];
  if (item && front && front.tarvelId === tarvelId && front.item.kind === item.kind && front.item.id === item.id) return null;
  const rest = entries.filter((e) => e.tarvelId !== tarvelId);
  if (!item) return rest.length === entries.length ? null : rest;
  if (!validItem(item)) return null;
  return [{ tarvelId, item }, ...rest].slice(0, LAST_OPENED_MAX_ENTRIES);
}

// The item a tarvel route stands for: the selected item by its id type,
// else the thread, else the type home's item type.
export function lastOpenedItemFor(route: {
  selectedId?: string | null;
  threadMessageId?: string | null;
  itemType?: string | null;
}): LastOpenedItem | null {
  const selected = route.selectedId;
  if (selected) {
    const type = idTypeOf(selected);
    if (type === 'Workstream') return { kind: 'workstream', id: selected };
    if (type === 'CalendarEvent') return { kind: 'event', id: selected };
    if (type === 'File') return { kind: 'file', id: selected };
    if (type !== 'SharedObject' && type !== 'Adapter') return { kind: 'artifact', id: selected };
  }
  if (route.threadMessageId) return { kind: 'thread', id: route.threadMessageId };
  if (route.itemType) return { kind: 'itemType', id: route.itemType };
  return null;
}

// ---- storage -----------------------------------------------------------------

export function readLastOpened(storage: Pick<Storage, 'getItem'> | undefined = safeLocalStorage()): LastOpenedEntry[] {
  try {
    return parseLastOpened(storage?.getItem(LAST_OPENED_STORAGE_KEY));
  } catch {
    return [];
  }
}

function safeLocalStorage(): Storage | undefined {
  try {
    return typeof localStorage === 'undefined' ? undefined : localStorage;
  } catch {
    return undefined;
  }
}

function isPlainLoopback(location: Pick<Location, 'protocol' | 'hostname'>): boolean {
  return location.protocol === 'http:' && ['localhost', '127.0.0.1', '[::1]', '::1'].includes(location.hostname);
}

export function lastOpenedCookie(text: string, location: Pick<Location, 'protocol' | 'hostname'>): string {
  const secure = isPlainLoopback(location) ? '' : '; Secure';
  return `${LAST_OPENED_COOKIE}=${encodeURIComponent(text)}; Path=/; Max-Age=${COOKIE_MAX_AGE_S}; SameSite=Lax${secure}`;
}

export function storeLastOpened(tarvelId: string, item: LastOpenedItem | null): void {
  const next = recordLastOpened(readLastOpened(), tarvelId, item);
  if (!next) return;
  const text = serializeLastOpened(next);
  try {
    safeLocalStorage()?.setItem(LAST_OPENED_STORAGE_KEY, text);
  } catch {
    // a full or unavailable storage keeps the older list
  }
  try {
    document.cookie = lastOpenedCookie(text, window.location);
  } catch {
    // cookies may be unavailable in this context
  }
}
