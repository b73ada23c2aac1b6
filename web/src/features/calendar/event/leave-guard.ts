// What counts as leaving a dirty edit: a plain left click on a link to
// another address in this frame (Back is watched apart).

export const DISCARD_QUESTION = 'Discard your unsaved event changes?';
// Refusing Back goes forward again; that returning history event is ours.
export const RETURN_IGNORE_MS = 1000;

export interface ClickFacts {
  button: number;
  metaKey: boolean;
  ctrlKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
  defaultPrevented: boolean;
}

export interface LinkFacts {
  href: string | null;
  download: boolean;
  target: string | null;
}

export function clickLeaves(click: ClickFacts, link: LinkFacts, current: string): boolean {
  if (click.defaultPrevented || click.button !== 0 || click.metaKey || click.ctrlKey || click.shiftKey || click.altKey) return false;
  if (!link.href || link.download) return false;
  if (link.target && link.target !== '_self') return false;
  try {
    return new URL(link.href, current).href !== new URL(current).href;
  } catch {
    return false;
  }
}
