// The attention marks' live inputs: statuses from the activity lane, and the
// writer the host hands to the marks.
import { useCallback, useMemo, useSyncExternalStore } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { ActivityLaneInput } from '@data/data/index.ts';
import type { useEntityAttentionStatusClearMutation as ClearMutation } from './__generated__/useEntityAttentionStatusClearMutation.graphql';
import type { useEntityAttentionStatusSetMutation as SetMutation } from './__generated__/useEntityAttentionStatusSetMutation.graphql';
import { attentionStatusesOf, type AttentionStatus } from './rules';
import { useEntityAttentionStatusClearMutation, useEntityAttentionStatusSetMutation } from './useEntityAttentionStatus';

export type AttentionLane = Pick<ActivityLaneInput, 'subscribe' | 'getFeed' | 'getStatus'>;

export interface AttentionLaneView {
  statuses: ReadonlyMap<string, AttentionStatus>;
  // The lane has finished its first load: its silence now means "none".
  reported: boolean;
}

const EMPTY: AttentionLaneView = { statuses: new Map(), reported: false };
const noSubscription = () => () => {};

// Recomputed only when the lane's feed list changes identity.
export function useAttentionLane(lane: AttentionLane | null | undefined): AttentionLaneView {
  const feed = useSyncExternalStore(lane ? lane.subscribe : noSubscription, () => (lane ? lane.getFeed() : null));
  const reported = useSyncExternalStore(lane ? lane.subscribe : noSubscription, () => (lane ? lane.getStatus().coldStartComplete : false));
  return useMemo(() => (feed ? { statuses: attentionStatusesOf(feed), reported } : EMPTY), [feed, reported]);
}

// (item id, status or none) → promise, over the two attention mutations.
export type AttentionWriter = (itemId: string, status: AttentionStatus | null) => Promise<AttentionStatus | null>;

export function useAttentionWriter(): AttentionWriter {
  const environment = useRelayEnvironment();
  return useCallback(
    async (itemId, status) => {
      if (status === null) {
        await commitMutationAsync<ClearMutation>(environment, useEntityAttentionStatusClearMutation, { entityId: itemId });
        return null;
      }
      const answer = await commitMutationAsync<SetMutation>(environment, useEntityAttentionStatusSetMutation, { entityId: itemId, status });
      const saved = answer.setEntityAttentionStatus?.status;
      return saved === 'decision' || saved === 'review' ? saved : status;
    },
    [environment],
  );
}
