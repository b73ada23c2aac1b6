// Where a result page's "Try again" goes: a path of this interface only,
// so an address in the query cannot send the window elsewhere.
export function localReturnPath(value: string | null | undefined): string | null {
  const path = (value ?? '').trim();
  if (!path.startsWith('/') || path.startsWith('//') || path.includes('\\') || /[\u0000-\u001f]/.test(path)) return null;
  return path;
}
