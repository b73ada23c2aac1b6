// What the reaction picker shows: category tabs of emoji, a search over the
// emoji data set and the workspace's custom reactions. The data set is
// large, so it loads on the picker's first opening.
import { rankCustomReactions } from './ranking.ts';
import type { CustomReactionType } from '@features/conversation/message-content/index.ts';

export interface EmojiEntry {
  emoji: string;
  label: string;
  tags: readonly string[];
  group: number | null;
  order: number;
}

export type PickerCategoryId = 'smileys-emotion' | 'people-body' | 'hearts-love' | 'objects' | 'symbols';

export interface PickerCategory {
  id: PickerCategoryId;
  label: string;
  icon: string;
  // The data set's group, or null for a hand-picked list.
  group: number | null;
}

export const PICKER_CATEGORIES: readonly PickerCategory[] = [
  { id: 'smileys-emotion', label: 'Smileys & Emotion', icon: '😀', group: 0 },
  { id: 'people-body', label: 'People & Body', icon: '👋', group: 1 },
  { id: 'hearts-love', label: 'Hearts & Love', icon: '❤️', group: null },
  { id: 'objects', label: 'Objects', icon: '💡', group: 7 },
  { id: 'symbols', label: 'Symbols', icon: '✅', group: 8 },
];

export const HEARTS_AND_LOVE: readonly string[] = [
  '❤️', '🧡', '💛', '💚', '💙', '🩵', '💜', '🤎', '🖤', '🩶', '🤍', '🩷',
  '💔', '❤️‍🔥', '❤️‍🩹', '❣️', '💕', '💞', '💓', '💗', '💖', '💘', '💝', '💟',
  '😍', '🥰', '😘', '😻', '💌', '💋', '🫶', '💑', '💏', '🌹',
];

export const PICKER_SEARCH_PLACEHOLDER = 'Search reactions...';
export const PICKER_EMPTY = 'No reactions found';
export const EMOJI_SEARCH_LIMIT = 64;
export const CUSTOM_GRID_COLUMNS = 6;
export const EMOJI_GRID_COLUMNS = 8;

// The data set writes the presentation selector after emoji that show as
// emoji anyway; without it the key matches what people's keyboards send.
export function canonicalEmoji(emoji: string): string {
  const bare = emoji.replace(/\uFE0F$/, '');
  return [...bare].length === 1 && /\p{Emoji_Presentation}/u.test(bare) ? bare : emoji;
}

interface CompactEmoji {
  unicode: string;
  label: string;
  tags?: string[];
  group?: number;
  order?: number;
}

export function emojiEntries(data: readonly CompactEmoji[]): EmojiEntry[] {
  return data
    .filter((e) => e.group !== undefined && e.group !== 2 && e.order !== undefined)
    .map((e) => ({ emoji: canonicalEmoji(e.unicode), label: e.label, tags: e.tags ?? [], group: e.group ?? null, order: e.order ?? 0 }))
    .sort((a, b) => a.order - b.order);
}

let loading: Promise<EmojiEntry[]> | null = null;

export function loadEmojiData(): Promise<EmojiEntry[]> {
  loading ??= import('emojibase-data/en/compact.json').then(
    (module) => emojiEntries((module as { default: CompactEmoji[] }).default),
    (error: unknown) => {
      loading = null;
      throw error;
    },
  );
  return loading;
}

export function categoryEmoji(category: PickerCategoryId, entries: readonly EmojiEntry[]): EmojiEntry[] {
  const tab = PICKER_CATEGORIES.find((c) => c.id === category);
  if (!tab) return [];
  if (tab.group !== null) return entries.filter((e) => e.group === tab.group);
  const byEmoji = new Map(entries.map((e) => [e.emoji, e]));
  return HEARTS_AND_LOVE.map((emoji) => byEmoji.get(emoji) ?? { emoji, label: emoji, tags: [], group: null, order: 0 });
}

// Labels beginning with the words first, then labels and tags holding
// them, each in the data set's order.
export function searchEmoji(query: string, entries: readonly EmojiEntry[], limit = EMOJI_SEARCH_LIMIT): EmojiEntry[] {
  const q = query.trim().toLowerCase();
  if (q === '') return [];
  const rank = (e: EmojiEntry): number => {
    const label = e.label.toLowerCase();
    if (label === q) return 0;
    if (label.startsWith(q)) return 1;
    if (e.tags.some((t) => t.toLowerCase() === q)) return 2;
    if (label.includes(q) || e.tags.some((t) => t.toLowerCase().startsWith(q))) return 3;
    return -1;
  };
  return entries
    .map((e) => ({ e, r: rank(e) }))
    .filter((x) => x.r >= 0)
    .sort((a, b) => a.r - b.r || a.e.order - b.e.order)
    .slice(0, limit)
    .map((x) => x.e);
}

export interface PickerView<T extends CustomReactionType = CustomReactionType> {
  custom: T[];
  emoji: EmojiEntry[];
  empty: boolean;
}

export function pickerView<T extends CustomReactionType>(options: {
  query: string;
  category: PickerCategoryId;
  customTypes: readonly T[];
  entries: readonly EmojiEntry[];
}): PickerView<T> {
  const searching = options.query.trim() !== '';
  const custom = searching ? rankCustomReactions(options.query, options.customTypes).map((r) => r.type) : options.customTypes.slice();
  const emoji = searching ? searchEmoji(options.query, options.entries) : categoryEmoji(options.category, options.entries);
  return { custom, emoji, empty: custom.length === 0 && emoji.length === 0 };
}
