// The expanded review of one AI action: what the App will read, act on,
// update live, expose to guests and affect outside, with the person's
// decision. Every text comes from review.ts; this only lays it out.
import { useEffect, useRef } from 'react';
import { Badge, Button, Skeleton } from '@ground/kit/index.ts';
import { useAiActions } from './AiActionsProvider.tsx';
import { resultPath } from './navigation.ts';
import {
  approveLabel,
  declineLabel,
  exactDraft,
  kindRow,
  openResultLabel,
  REVIEW_UNAVAILABLE,
  reviewGroups,
  reviewHeading,
  reviewLine,
  rolloutNote,
  statusLine,
  type EntryView,
} from './review.ts';
import type { AiActionStatus, ReviewSource } from './validate.ts';
import './ai-actions.css';

export interface ReviewCardProps {
  actionId: string;
  source: ReviewSource;
}

function Entry({ entry }: { entry: EntryView }) {
  return (
    <li className="ai-review-entry" data-slot="ai-review-entry">
      <div className="ai-review-entry-head">
        <span className="ai-review-entry-label">{entry.label}</span>
        {entry.risk ? <Badge variant="outline">{entry.risk}</Badge> : null}
        <code className="ai-review-entry-name">{entry.name}</code>
      </div>
      <ul className="ai-review-notes">
        {entry.notes.map((note, i) => (
          <li key={i}>{note}</li>
        ))}
      </ul>
    </li>
  );
}

export function ReviewCard({ actionId, source }: ReviewCardProps) {
  const ai = useAiActions();
  const root = useRef<HTMLElement>(null);
  const review = ai.getReview(actionId);
  const detail = ai.getDetail(actionId);
  const running = ai.executionOperation(actionId);
  const error = ai.executionError(actionId);
  const { loadAction } = ai;

  // the detail always comes from the service when the card opens
  useEffect(() => {
    void loadAction(actionId, source);
  }, [loadAction, actionId, source]);

  // a review that leaves PENDING while shown takes the focus, so the person
  // hears the outcome wherever the decision came from
  const status: AiActionStatus | null = review?.status ?? null;
  const shownStatus = useRef<AiActionStatus | null>(null);
  useEffect(() => {
    if (shownStatus.current === 'PENDING' && status !== null && status !== 'PENDING') root.current?.focus();
    shownStatus.current = status;
  }, [status]);

  if (!review) {
    if (detail?.error) {
      return (
        <section className="ai-review" data-slot="ai-review" role="alert">
          {detail.error || REVIEW_UNAVAILABLE}
        </section>
      );
    }
    return (
      <section className="ai-review" data-slot="ai-review" aria-busy="true" aria-label="Loading the review">
        <Skeleton className="ai-review-placeholder" />
      </section>
    );
  }

  const [kind, kindValue] = kindRow(review);
  const draft = exactDraft(review);
  const note = rolloutNote(review);
  const line = statusLine(review);
  const path = resultPath(review);
  const busy = running !== null;
  const decide = (operation: 'APPROVE' | 'DECLINE') => void ai.executeAction(actionId, operation, { fallbackFocus: () => root.current });

  return (
    <section ref={root} tabIndex={-1} className="ai-review" data-slot="ai-review" data-status={review.status} aria-labelledby={'ai-review-' + actionId}>
      <header className="ai-review-header">
        <h3 id={'ai-review-' + actionId}>{reviewHeading(review)}</h3>
        <Badge variant="secondary">v2</Badge>
      </header>
      <p className="ai-review-line">{reviewLine(review)}</p>
      <dl className="ai-review-kind">
        <dt>{kind}</dt>
        <dd>{kindValue}</dd>
      </dl>
      {reviewGroups(review).map((group) => (
        <section key={group.title} className="ai-review-group" data-slot="ai-review-group" aria-label={group.title}>
          <h4>{group.title}</h4>
          {group.entries.length === 0 ? (
            <p className="ai-review-none">None</p>
          ) : (
            <ul className="ai-review-entries">
              {group.entries.map((entry, i) => (
                <Entry key={entry.name + i} entry={entry} />
              ))}
            </ul>
          )}
        </section>
      ))}
      {note ? <p className="ai-review-note">{note}</p> : null}
      <p className="ai-review-draft" title={draft.tooltip}>
        {draft.text}
      </p>
      {line ? (
        <p className="ai-review-status" data-slot="ai-review-status" role="status">
          {line}
        </p>
      ) : null}
      {error ? (
        <p className="ai-review-error" role="alert">
          {error}
        </p>
      ) : null}
      <div className="ai-review-buttons">
        {review.status === 'PENDING' ? (
          <>
            <Button disabled={busy} onClick={() => decide('APPROVE')}>
              {approveLabel(review, running)}
            </Button>
            <Button variant="outline" disabled={busy} onClick={() => decide('DECLINE')}>
              {declineLabel(running)}
            </Button>
          </>
        ) : review.status === 'COMPLETED' && path ? (
          <Button variant="outline" onClick={() => ai.navigateToResult(review)}>
            {openResultLabel(review)}
          </Button>
        ) : null}
      </div>
    </section>
  );
}
