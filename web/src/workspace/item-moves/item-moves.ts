// What dropping a sidebar item on a tarvel asks of the service: a move is
// previewed first (from the network, never the store: the answer depends on
// the item's state now), then committed; an artifact dropped with Alt is
// copied instead. Every failure is told to the person, and logged.
import { fetchQuery, type Environment } from 'relay-runtime';
import { toast } from '@ground/kit/index.ts';
import { commitMutationAsync, mutationFailure } from '@data/transport/index.ts';
import type { TarvelItem } from './item.ts';
import {
  workspaceNavigatorSidebarCopyArtifactMutation,
  workspaceNavigatorSidebarMoveArtifactMutation,
  workspaceNavigatorSidebarMoveTarvelItemsMutation,
  workspaceNavigatorSidebarPreviewTarvelItemMoveQuery,
} from './workspaceNavigatorSidebar';
import type { workspaceNavigatorSidebarPreviewTarvelItemMoveQuery as PreviewQuery } from './__generated__/workspaceNavigatorSidebarPreviewTarvelItemMoveQuery.graphql';
import type { workspaceNavigatorSidebarMoveTarvelItemsMutation as MoveItemsMutation } from './__generated__/workspaceNavigatorSidebarMoveTarvelItemsMutation.graphql';
import type { workspaceNavigatorSidebarMoveArtifactMutation as MoveArtifactMutation } from './__generated__/workspaceNavigatorSidebarMoveArtifactMutation.graphql';
import type { workspaceNavigatorSidebarCopyArtifactMutation as CopyArtifactMutation } from './__generated__/workspaceNavigatorSidebarCopyArtifactMutation.graphql';

export const PREVIEW_FAILED = 'Tarvel item move preview failed';
export const MOVE_FAILED = 'Tarvel item move failed';
export const ARTIFACT_MOVE_FAILED = 'Artifact move failed';
export const COPY_FAILED = 'The copy failed';

export interface DropOutcome {
  kind: 'moved' | 'copied';
  item: TarvelItem;
  tarvelId: string;
  // The copy's or the moved artifact's new place, when the service says.
  artifactId?: string | null;
  location?: string | null;
}

class ShownFailure extends Error {}

function fail(title: string, error: unknown, detail?: string | null): never {
  console.error(title, error);
  toast.error(title, detail ?? (error instanceof Error && error.message ? error.message : undefined));
  throw new ShownFailure(title);
}

async function preview(environment: Environment, item: TarvelItem, tarvelId: string): Promise<void> {
  let answer: PreviewQuery['response'] | undefined;
  try {
    answer = await fetchQuery<PreviewQuery>(
      environment,
      workspaceNavigatorSidebarPreviewTarvelItemMoveQuery,
      { items: [{ kind: item.kind, id: item.id, artifactType: item.kind === 'artifact' ? item.artifactType : null }], tarvelId },
      { fetchPolicy: 'network-only' },
    ).toPromise();
  } catch (error) {
    fail(PREVIEW_FAILED, error);
  }
  const result = answer?.previewTarvelItemMove;
  if (!result) fail(PREVIEW_FAILED, new Error('no preview'));
  if (!result.canMove) fail(PREVIEW_FAILED, new Error(result.blockedReason ?? 'move refused'), result.blockedReason);
}

export async function moveTarvelItem(environment: Environment, item: TarvelItem, tarvelId: string, options: { copy: boolean }): Promise<DropOutcome | undefined> {
  try {
    if (item.kind === 'artifact' && options.copy) {
      let copied: CopyArtifactMutation['response']['copyArtifact'];
      try {
        const answer = await commitMutationAsync<CopyArtifactMutation>(environment, workspaceNavigatorSidebarCopyArtifactMutation, {
          artifactId: item.id, artifactType: item.artifactType, tarvelId, title: item.title, requestId: crypto.randomUUID(),
        });
        copied = answer.copyArtifact;
      } catch (error) {
        fail(COPY_FAILED, error, mutationFailure(error).message);
      }
      if (!copied) fail(COPY_FAILED, new Error('no copy returned'));
      return { kind: 'copied', item, tarvelId, artifactId: copied.artifactId, location: copied.location };
    }

    await preview(environment, item, tarvelId);

    if (item.kind === 'thread') {
      let moved: MoveItemsMutation['response']['moveTarvelItems'] | undefined;
      try {
        moved = (await commitMutationAsync<MoveItemsMutation>(environment, workspaceNavigatorSidebarMoveTarvelItemsMutation, { threadIds: [item.id], tarvelId })).moveTarvelItems;
      } catch (error) {
        fail(MOVE_FAILED, error, mutationFailure(error).message);
      }
      if (!moved?.success) fail(MOVE_FAILED, new Error(moved?.error ?? 'not moved'), moved?.error);
      return { kind: 'moved', item, tarvelId };
    }

    let moved: MoveArtifactMutation['response']['moveArtifact'] | undefined;
    try {
      moved = (await commitMutationAsync<MoveArtifactMutation>(environment, workspaceNavigatorSidebarMoveArtifactMutation, { artifactId: item.id, artifactType: item.artifactType, tarvelId })).moveArtifact;
    } catch (error) {
      fail(ARTIFACT_MOVE_FAILED, error, mutationFailure(error).message);
    }
    if (!moved?.success) fail(ARTIFACT_MOVE_FAILED, new Error(moved?.error ?? 'not moved'), moved?.error);
    return { kind: 'moved', item, tarvelId, artifactId: moved.artifactId, location: moved.location };
  } catch (error) {
    // Shown and logged already; anything else is the drop handler's own fault.
    if (error instanceof ShownFailure) return undefined;
    throw error;
  }
}
