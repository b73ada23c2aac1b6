// The stand-alone attention control: a flag button with the two statuses.
import { Flag } from 'lucide-react';
import { Button } from '@ground/kit/index.ts';
import { DropdownMenu, Tooltip, type MenuEntry } from '@ground/kit/index.ts';
import {
  ATTENTION_LABELS, ATTENTION_SELECTOR_FAILED, ATTENTION_TOAST_FEEDBACK, ATTENTION_STATUSES, applyAttention, attentionTooltip,
  type AttentionFeedback, type AttentionStatus, type AttentionWrite,
} from './rules';

export interface AttentionSelectorProps {
  // The item's current status (resolved by the host, e.g. with `resolveAttentionStatus`).
  status: AttentionStatus | null;
  // Sets or (with null) clears the status: `(s) => writer(itemId, s)`.
  write: AttentionWrite;
  feedback?: AttentionFeedback;
  disabled?: boolean;
}

export function AttentionSelector({ status, write, feedback = ATTENTION_TOAST_FEEDBACK, disabled }: AttentionSelectorProps) {
  const tooltip = attentionTooltip(status);
  const run = (next: AttentionStatus | null) => void applyAttention(write, next, feedback, ATTENTION_SELECTOR_FAILED);
  const entries: MenuEntry[] = [
    ...ATTENTION_STATUSES.map((s): MenuEntry => ({ kind: 'check', id: `attention-${s}`, label: ATTENTION_LABELS[s], checked: status === s, onSelect: () => run(s) })),
    { kind: 'separator', id: 'attention-separator' },
    { kind: 'item', id: 'attention-clear', label: 'Clear attention', disabled: status === null, onSelect: () => run(null) },
  ];
  return (
    <DropdownMenu
      label={tooltip}
      entries={entries}
      trigger={
        <span data-slot="attention-selector">
          <Tooltip content={tooltip}>
            <Button variant="ghost" size="icon-sm" aria-label={tooltip} data-attention={status ?? undefined} disabled={disabled}>
              <Flag aria-hidden="true" />
            </Button>
          </Tooltip>
        </span>
      }
    />
  );
}
