// The inline editable title's decisions.

export const TITLE_REQUIRED = 'A name is required';
export const RENAME_FAILED = 'Couldn’t rename this item';
export const TITLE_PLACEHOLDER = 'Untitled';

export type TitleCommit = { kind: 'required' } | { kind: 'unchanged' } | { kind: 'rename'; name: string };

export function commitTitle(current: string, typed: string): TitleCommit {
  const name = typed.trim();
  if (!name) return { kind: 'required' };
  if (name === current) return { kind: 'unchanged' };
  return { kind: 'rename', name };
}
