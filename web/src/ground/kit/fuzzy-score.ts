// One score ranks every "type to find" list: mention suggestions, search
// sections, the tarvels directory, reaction pickers. Kept pure so each list
// only chooses its keys.

export const EXACT_SCORE = 1000;
export const PREFIX_SCORE = 500;
export const SUBSTRING_SCORE = 250;

// A run of the text that matched the query, for highlighting.
export interface MatchRange {
  start: number;
  end: number;
}

export interface FuzzyMatch {
  score: number;
  ranges: MatchRange[];
}

const NO_MATCH: FuzzyMatch = { score: 0, ranges: [] };

// Every query character must appear in order; consecutive matches are worth
// more, so "abc" scores higher in "abcx" than in "axbxc".
function subsequence(query: string, text: string): FuzzyMatch {
  let score = 0;
  let run = 0;
  let at = 0;
  let last = -2;
  const ranges: MatchRange[] = [];
  for (const ch of query) {
    const found = text.indexOf(ch, at);
    if (found < 0) return NO_MATCH;
    run = found === last + 1 ? run + 1 : 1;
    score += 10 + run;
    const tail = ranges[ranges.length - 1];
    if (tail && tail.end === found) tail.end = found + ch.length;
    else ranges.push({ start: found, end: found + ch.length });
    last = found + ch.length - 1;
    at = found + ch.length;
  }
  return { score, ranges };
}

export function fuzzyMatch(query: string, text: string | null | undefined): FuzzyMatch {
  if (!query || !text) return NO_MATCH;
  const q = query.toLowerCase();
  const t = text.toLowerCase();
  if (t === q) return { score: EXACT_SCORE, ranges: [{ start: 0, end: text.length }] };
  if (t.startsWith(q)) return { score: PREFIX_SCORE, ranges: [{ start: 0, end: q.length }] };
  const at = t.indexOf(q);
  if (at >= 0) return { score: SUBSTRING_SCORE, ranges: [{ start: at, end: at + q.length }] };
  return subsequence(q, t);
}

export function fuzzyScore(query: string, text: string | null | undefined): number {
  return fuzzyMatch(query, text).score;
}

// The best score over an item's keys (display name, handle, e-mail, …).
export function bestFuzzyScore(query: string, keys: readonly (string | null | undefined)[]): number {
  let best = 0;
  for (const key of keys) best = Math.max(best, fuzzyScore(query, key));
  return best;
}

// Best first, equal scores in source order, non-matches dropped; without a
// query the source order stays.
export function rankByFuzzyScore<T>(
  items: readonly T[],
  query: string,
  keysOf: (item: T) => readonly (string | null | undefined)[],
): T[] {
  if (!query) return [...items];
  return items
    .map((item, index) => ({ item, index, score: bestFuzzyScore(query, keysOf(item)) }))
    .filter((entry) => entry.score > 0)
    .sort((a, b) => b.score - a.score || a.index - b.index)
    .map((entry) => entry.item);
}
