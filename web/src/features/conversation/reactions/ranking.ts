// Custom reactions ranked for a picker search over names and aliases.
import { normalizeReactionName } from '@features/conversation/message-content/index.ts';
import type { CustomReactionType } from '@features/conversation/message-content/index.ts';

const compact = (text: string) => text.replace(/[\s_+-]/g, '');

export function reactionNameScore(query: string, name: string): number {
  const q = normalizeReactionName(query);
  const n = normalizeReactionName(name);
  if (q === '' || n === '') return 0;
  const cq = compact(q);
  const cn = compact(n);
  // A query of separators alone has nothing to compare compactly.
  const compactable = cq !== '';
  if (n === q) return 100;
  if (compactable && cn === cq) return 95;
  if (n.startsWith(q)) return 80;
  if (compactable && cn.startsWith(cq)) return 70;
  if (n.includes(q)) return 60;
  if (compactable && cn.includes(cq)) return 50;
  return 0;
}

export function customReactionScore(query: string, type: CustomReactionType): number {
  return Math.max(reactionNameScore(query, type.name), ...(type.aliases ?? []).map((alias) => reactionNameScore(query, alias)));
}

export interface RankedReaction<T extends CustomReactionType = CustomReactionType> {
  type: T;
  score: number;
}

// Matches only, best first; equal scores keep the workspace's order.
export function rankCustomReactions<T extends CustomReactionType>(query: string, types: readonly T[]): RankedReaction<T>[] {
  return types
    .map((type, order) => ({ type, score: customReactionScore(query, type), order }))
    .filter((r) => r.score > 0)
    .sort((a, b) => b.score - a.score || a.order - b.order)
    .map(({ type, score }) => ({ type, score }));
}
