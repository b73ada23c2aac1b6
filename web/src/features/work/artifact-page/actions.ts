// The page's actions and the address form of the dialogs that change an
// artifact (`artifactAction`): the address only opens a dialog, the person
// still confirms.
import { safeLink } from '@features/conversation/message-content/index.ts';
import { COPYABLE_KINDS, type ArtifactKind } from './kind.ts';

export type ArtifactAction = 'move' | 'share' | 'rename' | 'delete';
const ACTIONS: ReadonlySet<string> = new Set<ArtifactAction>(['move', 'share', 'rename', 'delete']);
export const ARTIFACT_ACTION_KEY = 'artifactAction';

export function artifactActionOf(search: string): ArtifactAction | null {
  const value = new URLSearchParams(search).get(ARTIFACT_ACTION_KEY);
  return value !== null && ACTIONS.has(value) ? (value as ArtifactAction) : null;
}

// The address with the action asked for: after the query ("&" when there is
// one), before the hash.
export function withArtifactAction(address: string, action: ArtifactAction): string {
  const hashAt = address.indexOf('#');
  const head = hashAt < 0 ? address : address.slice(0, hashAt);
  const hash = hashAt < 0 ? '' : address.slice(hashAt);
  const joiner = head.includes('?') ? (head.endsWith('?') || head.endsWith('&') ? '' : '&') : '?';
  return `${head}${joiner}${ARTIFACT_ACTION_KEY}=${action}${hash}`;
}

// The query without the action, once its dialog is open (a reload does not
// open it again).
export function withoutArtifactAction(search: string): string {
  const query = new URLSearchParams(search);
  query.delete(ARTIFACT_ACTION_KEY);
  const rest = query.toString();
  return rest ? '?' + rest : '';
}

export const ACTION_TEXTS = {
  menu: 'Page actions',
  open: 'Open',
  copyShareUrl: 'Copy share URL',
  shareUrlCopied: 'Share URL copied',
  copyReference: 'Copy reference',
  referenceCopied: 'Reference copied',
  makeCopy: 'Make a copy…',
  move: 'Move to Tarvel…',
  share: 'Share / manage access…',
  rename: 'Rename',
  delete: 'Delete',
} as const;

export type PageActionId = 'open' | 'copy-share-url' | 'copy-reference' | 'make-copy' | 'move' | 'share' | 'rename' | 'delete';
export type PageActionEntry = { id: PageActionId; label: string; destructive?: boolean } | { id: 'separator' };

export function pageActions(kind: ArtifactKind, options: { copyHandler: boolean; canRename: boolean; canDelete: boolean }): PageActionEntry[] {
  const entries: PageActionEntry[] = [
    { id: 'open', label: ACTION_TEXTS.open },
    { id: 'copy-share-url', label: ACTION_TEXTS.copyShareUrl },
    { id: 'copy-reference', label: ACTION_TEXTS.copyReference },
    { id: 'separator' },
  ];
  if (options.copyHandler && COPYABLE_KINDS.has(kind)) entries.push({ id: 'make-copy', label: ACTION_TEXTS.makeCopy });
  entries.push({ id: 'move', label: ACTION_TEXTS.move }, { id: 'share', label: ACTION_TEXTS.share });
  if (options.canRename) entries.push({ id: 'rename', label: ACTION_TEXTS.rename });
  if (options.canDelete) entries.push({ id: 'delete', label: ACTION_TEXTS.delete, destructive: true });
  return entries;
}

// What a thread's row offers, in order.
export function threadRowActions(closed: boolean): string[] {
  return ['Open', 'Copy share URL', 'Copy reference', 'Copy thread title', 'Mark read', 'Rename', 'Move to Tarvel…', closed ? 'Reopen thread' : 'Close thread'];
}

// "Copy reference": the artifact's reference text, else its id.
export function referenceText(reference: string | null | undefined, id: string): string {
  return reference && reference.trim() !== '' ? reference : id;
}

// "Make a copy…" names the current tarvel as the source when the artifact
// names none.
export function copyRequestOf(detail: { artifactId: string; artifactType: string; title: string; sourceTarvelId?: string | null }, currentTarvelId: string) {
  return { artifactId: detail.artifactId, artifactType: detail.artifactType, title: detail.title, sourceTarvelId: detail.sourceTarvelId || currentTarvelId };
}

// Links the service hands over become links only with http or https: the
// messages' link rule, less its mail and phone links and in-page paths.
export function webLink(address: string | null | undefined): string | null {
  const link = safeLink(address);
  return link?.kind === 'external' && /^https?:/.test(link.href) ? link.href : null;
}

export const IMMERSIVE_ID_REQUIRED = 'An artifact id is required to enter immersive view';

export type ImmersiveState = { artifactId: string } | null;

// Entering full screen needs the artifact's id.
export function enterImmersive(artifactId: string): { ok: true; state: ImmersiveState } | { ok: false; error: string } {
  const id = artifactId.trim();
  return id === '' ? { ok: false, error: IMMERSIVE_ID_REQUIRED } : { ok: true, state: { artifactId: id } };
}

// Full screen belongs to one artifact: another artifact's page is not in it.
export function isImmersive(state: ImmersiveState, artifactId: string): boolean {
  return state !== null && state.artifactId === artifactId;
}

export const FULL_SCREEN_TEXTS = { enter: 'Enter full screen', exit: 'Exit full screen' } as const;

export const RESTORE_TEXTS = {
  deleted: (kind: string) => `This ${kind} was deleted`,
  restore: 'Restore',
  restoring: 'Restoring…',
  emptyDiscussion: "Its discussion can't be brought back; it returns with an empty one.",
  failed: (kind: string) => `Couldn't restore this ${kind}. Try again.`,
} as const;
