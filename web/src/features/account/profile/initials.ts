// The photo placeholder: first letters of the first and last words of the
// display name, or the single word's first letter, or "?".
export function initialsOf(name: string | null | undefined): string {
  const words = (name ?? '').trim().split(/\s+/).filter(Boolean);
  if (words.length === 0) return '?';
  const first = [...words[0]!][0]!.toUpperCase();
  return words.length === 1 ? first : first + [...words[words.length - 1]!][0]!.toUpperCase();
}
