// Which of a target's pending actions its banner shows, and how.
import type { AiAction, AiActionStatus } from './validate.ts';

export interface BannerChoice {
  id: string;
  // from the address, or opened with "Review": the expanded card
  expanded: boolean;
}

// The action in the address (when it is this target's), else the previous
// choice while it is still pending or was just decided here, else the newest.
export function bannerSelection(input: {
  pending: readonly AiAction[];
  addressedId: string | null;
  previousId: string | null;
  // the actions this window decided, whose card keeps showing the outcome
  decidedHere: (id: string) => boolean;
  // an addressed action this target holds that is not pending any more
  addressedHere: boolean;
}): string | null {
  const { pending, addressedId, previousId } = input;
  if (addressedId && (pending.some((a) => a.id === addressedId) || input.addressedHere)) return addressedId;
  if (previousId && (pending.some((a) => a.id === previousId) || input.decidedHere(previousId))) return previousId;
  return pending[0]?.id ?? null;
}

// The hand-off's done screen once the action it waits for is resolved.
export function handoffDone(status: AiActionStatus): { title: string; body: string | null } | null {
  switch (status) {
    case 'PENDING':
      return null;
    case 'COMPLETED':
      return { title: 'Approved', body: 'Done.' };
    case 'DECLINED':
      return { title: 'Declined', body: null };
    default:
      return { title: 'No longer pending', body: 'Nothing was published.' };
  }
}
