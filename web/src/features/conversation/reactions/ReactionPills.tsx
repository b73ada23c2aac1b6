// The reactions under a message. Toggling is the caller's: the pills show
// what the service last sent, so a failed toggle leaves them as they were.
import { SmilePlus } from 'lucide-react';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import type { ReactionGroup } from '@features/conversation/message-content/index.ts';
import { Button, HoverCard } from '@ground/kit/index.ts';
import { reactionLabel } from '@features/conversation/message-content/index.ts';
import { PILL_HOVER_DELAY_MS, reactionPills, type ReactionPill, type ReactionChoice } from './quick.ts';
import { ReactionGlyph, glyphOf } from './ReactionGlyph.tsx';

export function choiceOf(reaction: { kind: string; emojiNative?: string | null; customReactionName?: string | null }): ReactionChoice {
  return reaction.kind === 'custom'
    ? { kind: 'custom', customReactionName: reaction.customReactionName ?? '' }
    : { kind: 'unicode', emojiNative: reaction.emojiNative ?? '' };
}

function Pill({ pill, onToggle, disabled }: { pill: ReactionPill; onToggle(choice: ReactionChoice): void; disabled?: boolean }) {
  const [open, setOpen] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const stop = () => {
    if (timer.current !== null) clearTimeout(timer.current);
    timer.current = null;
  };
  useEffect(() => stop, []);
  const label = reactionLabel(pill);
  const trigger = (
    <button
      type="button"
      data-slot="reaction-pill"
      data-key={pill.key}
      data-reacted={pill.highlighted ? 'true' : undefined}
      aria-pressed={pill.highlighted}
      aria-label={label + ' ' + pill.count}
      disabled={disabled}
      onClick={() => onToggle(choiceOf(pill))}
      onPointerEnter={() => {
        stop();
        timer.current = setTimeout(() => setOpen(true), PILL_HOVER_DELAY_MS);
      }}
      onPointerLeave={() => {
        stop();
        setOpen(false);
      }}
    >
      <ReactionGlyph {...glyphOf(pill)} size="sm" />
      <span data-slot="reaction-count">{pill.count}</span>
    </button>
  );
  return (
    <HoverCard open={open} onOpenChange={(next) => !next && setOpen(false)} trigger={trigger}>
      <div data-slot="reaction-hover">
        <ReactionGlyph {...glyphOf(pill)} size="xl" />
        <p>{pill.people}</p>
      </div>
    </HoverCard>
  );
}

export interface ReactionPillsProps {
  reactions: readonly ReactionGroup[];
  viewerId: string | null;
  onToggle(choice: ReactionChoice): void;
  // The picker's trigger, given the "Add reaction" button to wrap.
  renderAddReaction?(button: ReactNode): ReactNode;
  disabled?: boolean;
}

export function ReactionPills({ reactions, viewerId, onToggle, renderAddReaction, disabled }: ReactionPillsProps) {
  const pills = reactionPills(reactions, viewerId);
  if (pills.length === 0) return null;
  const add = (
    <Button variant="ghost" size="icon-xs" aria-label="Add reaction" data-slot="add-reaction" disabled={disabled}>
      <SmilePlus size={14} aria-hidden />
    </Button>
  );
  return (
    <div data-slot="reaction-pills" role="group" aria-label="Reactions">
      {pills.map((pill) => (
        <Pill key={pill.key} pill={pill} onToggle={onToggle} disabled={disabled} />
      ))}
      {renderAddReaction ? renderAddReaction(add) : null}
    </div>
  );
}
