// "Move to Tarvel…": which items can move, how the dialog reads, and the
// move itself, previewed first with the frame's documents.
import { fetchQuery, type Environment } from 'relay-runtime';
import { workspaceNavigatorSidebarMoveArtifactMutation, workspaceNavigatorSidebarMoveTarvelItemsMutation, workspaceNavigatorSidebarPreviewTarvelItemMoveQuery } from '@workspace/item-moves/index.ts';
import { commitMutationAsync, mutationFailure } from '@data/transport/index.ts';
import type { MoveArtifactMutation, MoveTarvelItemsMutation as MoveItemsMutation, PreviewTarvelItemMoveQuery as PreviewQuery } from '@workspace/item-moves/index.ts';

export const MOVE_TARVEL_ITEM_EVENT = 'tarvels:move-tarvel-item';
export const MOVE_TITLE = 'Move to Tarvel…';
export const SEARCH_TARVELS = 'Search Tarvels';
export const PREVIEW_BLOCKED_FALLBACK = 'This selection can no longer be moved.';
export const MOVE_SHOWN_FAILED = 'The move failed. Refresh and try again.';
export const MOVE_FAILED_LOG = 'Failed to move Tarvel items';

// The artifact kinds that can change tarvels, as the service names them.
export const MOVABLE_ARTIFACT_TYPES: ReadonlySet<string> = new Set([
  'adapter', 'app', 'calendar_event', 'datatable', 'document', 'theme', 'function', 'meeting_transcript', 'plan', 'web_search', 'skill',
  'artifact_thread', 'todo_list',
]);

export type MoveItem =
  | { kind: 'thread'; id: string; label: string; tarvelId: string | null }
  | { kind: 'artifact'; id: string; artifactType: string; label: string; tarvelId: string | null };

export interface MoveDestination {
  id: string;
  name: string;
}

const text = (value: unknown): string | null => (typeof value === 'string' && value.trim() !== '' ? value : null);

export function moveItemOf(detail: unknown): MoveItem | null {
  if (typeof detail !== 'object' || detail === null) return null;
  const d = detail as Record<string, unknown>;
  const id = text(d.id);
  if (!id) return null;
  const label = text(d.label) ?? text(d.title) ?? 'Untitled';
  const tarvelId = text(d.tarvelId);
  if (d.kind === 'thread') return { kind: 'thread', id, label, tarvelId };
  const artifactType = text(d.artifactType)?.trim().toLowerCase();
  if (d.kind === 'artifact' && artifactType && MOVABLE_ARTIFACT_TYPES.has(artifactType)) return { kind: 'artifact', id, artifactType, label, tarvelId };
  return null;
}

export function dispatchMoveTarvelItem(detail: Record<string, unknown>, target: EventTarget = window): boolean {
  return target.dispatchEvent(new CustomEvent(MOVE_TARVEL_ITEM_EVENT, { detail }));
}

export function moveDescription(label: string): string {
  return `Choose a destination for “${label}”. Access follows the destination Tarvel.`;
}

// Other tarvels whose name holds the search, in the order given.
export function moveDestinations(tarvels: readonly MoveDestination[], sourceId: string | null, search: string): MoveDestination[] {
  const needle = search.trim().toLowerCase();
  return tarvels.filter((t) => t.id !== sourceId && (needle === '' || t.name.toLowerCase().includes(needle)));
}

export function movedText(count: number, tarvelName: string): string {
  return `${count} ${count === 1 ? 'item' : 'items'} moved to ${tarvelName}`;
}

// A refusal whose words are worth showing as they are.
export class MoveRefused extends Error {}

export function blockedMessage(preview: { blockedReason?: string | null; blockedReasons?: readonly string[] | null }): string {
  const reasons = [...(preview.blockedReasons ?? []), ...(preview.blockedReason ? [preview.blockedReason] : [])].map((r) => r.trim()).filter((r) => r !== '');
  return reasons.length > 0 ? reasons.join(' ') : PREVIEW_BLOCKED_FALLBACK;
}

// Previews the move, then makes it; answers how many items moved.
export async function moveItemToTarvel(environment: Environment, item: MoveItem, tarvelId: string): Promise<number> {
  const preview = (
    await fetchQuery<PreviewQuery>(
      environment,
      workspaceNavigatorSidebarPreviewTarvelItemMoveQuery,
      { items: [{ kind: item.kind, id: item.id, artifactType: item.kind === 'artifact' ? item.artifactType : null }], tarvelId },
      { fetchPolicy: 'network-only' },
    ).toPromise()
  )?.previewTarvelItemMove;
  if (!preview?.canMove) throw new MoveRefused(blockedMessage(preview ?? {}));
  try {
    if (item.kind === 'thread') {
      const moved = (await commitMutationAsync<MoveItemsMutation>(environment, workspaceNavigatorSidebarMoveTarvelItemsMutation, { threadIds: [item.id], tarvelId })).moveTarvelItems;
      if (!moved.success) throw new MoveRefused(moved.error ?? MOVE_SHOWN_FAILED);
      return moved.movedCount || preview.itemCount || 1;
    }
    const moved = (
      await commitMutationAsync<MoveArtifactMutation>(environment, workspaceNavigatorSidebarMoveArtifactMutation, { artifactId: item.id, artifactType: item.artifactType, tarvelId })
    ).moveArtifact;
    if (!moved.success) throw new MoveRefused(moved.error ?? MOVE_SHOWN_FAILED);
    return preview.itemCount || 1;
  } catch (failure) {
    if (failure instanceof MoveRefused) throw failure;
    throw new MoveRefused(mutationFailure(failure).message || MOVE_SHOWN_FAILED);
  }
}
