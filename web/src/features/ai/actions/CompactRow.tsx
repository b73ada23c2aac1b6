// One AI action in a line (in activity and chat, or a banner's unexpanded
// choice): its title, status, body and "Review".
import { Badge, Button } from '@ground/kit/index.ts';
import { useAiActions } from './AiActionsProvider.tsx';
import { statusBadge } from './review.ts';
import type { AiAction, ReviewSource } from './validate.ts';
import './ai-actions.css';

export interface AiActionCompactRowProps {
  action: AiAction;
  source: ReviewSource;
  // opens the expanded card in place; without it "Review" goes to the action
  onReview?: () => void;
}

export function AiActionCompactRow({ action, source, onReview }: AiActionCompactRowProps) {
  const { navigateToAction } = useAiActions();
  return (
    <div className="ai-action-row" data-slot="ai-action-row" data-status={action.status}>
      <div className="ai-action-row-text">
        <span className="ai-action-row-title">{action.title}</span>
        <Badge variant={action.status === 'PENDING' ? 'default' : 'outline'}>{statusBadge(action)}</Badge>
        {action.body ? <p className="ai-action-row-body">{action.body}</p> : null}
      </div>
      <Button size="sm" variant="outline" onClick={() => (onReview ? onReview() : navigateToAction(action, source))}>
        Review
      </Button>
    </div>
  );
}
