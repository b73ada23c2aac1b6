import { distance } from 'fastest-levenshtein';

export type SuggestCandidate = string | { value: string; names: readonly string[] };

export const MAX_SUGGESTIONS = 5;

// Nearest first by edit distance without regard to case; preferred ones break
// ties before the original order does.
export function suggest(
  given: string,
  candidates: readonly SuggestCandidate[],
  preferred?: (value: string) => boolean,
): string[] {
  const wanted = given.toLowerCase();
  const scored = candidates.map((candidate, index) => {
    const value = typeof candidate === 'string' ? candidate : candidate.value;
    const names = typeof candidate === 'string' ? [candidate] : candidate.names.length > 0 ? candidate.names : [value];
    const best = Math.min(...names.map((name) => distance(wanted, name.toLowerCase())));
    return { value, best, preferred: preferred?.(value) ? 0 : 1, index };
  });
  scored.sort((a, b) => a.best - b.best || a.preferred - b.preferred || a.index - b.index);
  const out: string[] = [];
  for (const { value } of scored) {
    if (out.includes(value)) continue;
    out.push(value);
    if (out.length === MAX_SUGGESTIONS) break;
  }
  return out;
}
