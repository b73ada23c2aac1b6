// The pending AI actions of one tarvel or App, above its page: the chosen one
// as a card (expanded when the address named it or "Review" opened it), a
// selector when there are several, and the hand-off's done screen once the
// action a hand-off waits for is resolved.
import { useEffect, useState } from 'react';
import { useSearchParams } from 'react-router';
import { Select } from '@ground/kit/index.ts';
import { useOptionalAiActions } from './AiActionsProvider.tsx';
import { bannerSelection, handoffDone } from './banner.ts';
import { AiActionCompactRow } from './CompactRow.tsx';
import { handoffWaitsFor } from './list.ts';
import { ReviewCard } from './ReviewCard.tsx';
import type { AiActionTargetKind } from './validate.ts';
import './ai-actions.css';

export interface AiActionsTargetBannerProps {
  targetKind: AiActionTargetKind;
  targetId: string;
}

export function AiActionsTargetBanner({ targetKind, targetId }: AiActionsTargetBannerProps) {
  const ai = useOptionalAiActions();
  const [previous, setPrevious] = useState<string | null>(null);
  const [reviewing, setReviewing] = useState<string | null>(null);
  const [, setSearchParams] = useSearchParams();
  const hasMore = ai?.hasMore ?? false;
  const loadingMore = ai?.isLoadingMore ?? false;
  const loadMore = ai?.loadMore;

  // the target's actions may sit on later pages of the user's list
  useEffect(() => {
    if (hasMore && !loadingMore && loadMore) void loadMore();
  }, [hasMore, loadingMore, loadMore]);

  const pending = ai ? ai.getActionsForTarget(targetKind, targetId) : [];
  const addressed = ai?.selectedAction ?? null;
  const addressedAction = addressed && ai ? ai.getAction(addressed.id) : null;
  // a link may name an action the pending list does not hold (resolved,
  // or further down): read it to learn whether it is this target's
  const unknownAddressed = addressed !== null && addressedAction === null && !ai?.getDetail(addressed.id) ? addressed : null;
  const loadAction = ai?.loadAction;
  useEffect(() => {
    if (unknownAddressed && loadAction) void loadAction(unknownAddressed.id, unknownAddressed.source);
  }, [unknownAddressed?.id, unknownAddressed?.source, loadAction]);
  const addressedHere = addressedAction !== null && addressedAction.targetKind === targetKind && addressedAction.targetId === targetId;
  const selected = ai
    ? bannerSelection({ pending, addressedId: addressed?.id ?? null, previousId: previous, decidedHere: (id) => ai.resolvedHere(id), addressedHere })
    : null;

  useEffect(() => {
    if (selected !== null && selected !== previous) setPrevious(selected);
  }, [selected, previous]);

  if (!ai || selected === null) return null;
  const action = ai.getAction(selected);
  if (!action) return null;
  const fromAddress = addressed?.id === selected;
  const expanded = fromAddress || reviewing === selected;
  const source = fromAddress ? addressed!.source : 'TARGET';

  const done = handoffWaitsFor(ai.handoff, selected) ? handoffDone(action.status) : null;
  if (done) {
    return (
      <section className="ai-actions-banner" data-slot="ai-handoff-done" role="status">
        <h3>{done.title}</h3>
        {done.body ? <p>{done.body}</p> : null}
      </section>
    );
  }

  return (
    <section className="ai-actions-banner" data-slot="ai-actions-banner" aria-label="AI actions">
      {pending.length > 1 ? (
        <div className="ai-actions-banner-bar">
          <span className="ai-actions-banner-count">
            Needs you <span data-slot="ai-actions-count">{pending.length}</span>
          </span>
          <Select
            label="Choose a pending AI action"
            placeholder={action.title}
            value={pending.some((a) => a.id === selected) ? selected : ''}
            onValueChange={(chosen) => {
              setPrevious(chosen);
              setReviewing(null);
              // a choice made here outranks the action the address named
              if (addressed) {
                setSearchParams(
                  (query) => {
                    query.delete('action');
                    query.delete('actionSource');
                    return query;
                  },
                  { replace: true },
                );
              }
            }}
            options={pending.map((a) => ({ value: a.id, label: a.title }))}
          />
        </div>
      ) : null}
      {expanded ? <ReviewCard key={selected} actionId={selected} source={source} /> : <AiActionCompactRow action={action} source="TARGET" onReview={() => setReviewing(selected)} />}
    </section>
  );
}
