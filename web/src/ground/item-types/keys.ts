// The item type keys every screen shares, and how a type word from the
// service or an old link becomes one of them.
export const ITEM_TYPE_KEYS = [
  'thread',
  'document',
  'skill',
  'theme',
  'plan',
  'datatable',
  'file',
  'app',
  'todolist',
  'web_search',
  'calendar_event',
  'workstream',
  'slack',
  'discord',
  'google',
  'adapter',
] as const;

export type ItemTypeKey = (typeof ITEM_TYPE_KEYS)[number];

const KEY_SET: ReadonlySet<string> = new Set(ITEM_TYPE_KEYS);

export const INTEGRATION_TYPES: ReadonlySet<ItemTypeKey> = new Set(['slack', 'discord', 'google', 'adapter']);
export const APPEARANCE_TYPES: ReadonlySet<ItemTypeKey> = new Set(['app', 'theme']);
export const KNOWLEDGE_TYPES: ReadonlySet<ItemTypeKey> = new Set(['document', 'web_search', 'datatable', 'file']);

// Older or provider-specific words the service still sends.
const ALIASES: Readonly<Record<string, ItemTypeKey>> = {
  todo_list: 'todolist',
  artifact_thread: 'thread',
  tarvel_thread: 'thread',
  meeting_transcript: 'calendar_event',
  research: 'web_search',
  google_drive: 'google',
  google_gmail: 'google',
  google_calendar: 'google',
};

export function isItemTypeKey(word: string): word is ItemTypeKey {
  return KEY_SET.has(word);
}

// The key a type word stands for, or null when it names no item type.
export function normaliseItemType(word: string | null | undefined): ItemTypeKey | null {
  if (typeof word !== 'string') return null;
  const w = word.trim().toLowerCase();
  if (Object.prototype.hasOwnProperty.call(ALIASES, w)) return ALIASES[w]!;
  return isItemTypeKey(w) ? w : null;
}
