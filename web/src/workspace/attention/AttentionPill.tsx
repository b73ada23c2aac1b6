// The small mark on an item that waits for a decision or a review.
import { Badge } from '@ground/kit/index.ts';
import { ATTENTION_LABELS, resolveAttentionStatus, type AttentionStatus } from './rules';
import type { AttentionLaneView } from './useAttention';

export interface AttentionPillProps {
  itemId: string;
  // From `useAttentionLane`.
  lane: AttentionLaneView;
  // The host screen's own status for the item (null: none); wins once the lane has reported.
  status?: AttentionStatus | null;
}

export function AttentionPill({ itemId, lane, status }: AttentionPillProps) {
  const shown = resolveAttentionStatus({ lane: lane.statuses.get(itemId), laneReported: lane.reported, host: status });
  if (!shown) return null;
  const label = ATTENTION_LABELS[shown];
  return (
    <Badge data-slot="attention-pill" data-attention={shown} variant={shown === 'decision' ? 'destructive' : 'secondary'} aria-label={`Attention status: ${label}`}>
      {label}
    </Badge>
  );
}
