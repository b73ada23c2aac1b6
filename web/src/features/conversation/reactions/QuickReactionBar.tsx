// The quick reactions a message row offers on hover or focus.
import type { ReactionGroup } from '@features/conversation/message-content/index.ts';
import { Button, Tooltip } from '@ground/kit/index.ts';
import { quickReactions, type ReactionChoice, type ReactionShortcut } from './quick.ts';
import { choiceOf } from './ReactionPills.tsx';
import { ReactionGlyph, glyphOf } from './ReactionGlyph.tsx';

export interface QuickReactionBarProps {
  shortcuts: readonly ReactionShortcut[] | null | undefined;
  reactions: readonly ReactionGroup[];
  onToggle(choice: ReactionChoice): void;
}

export function QuickReactionBar({ shortcuts, reactions, onToggle }: QuickReactionBarProps) {
  return (
    <div data-slot="quick-reactions" role="group" aria-label="Quick reactions">
      {quickReactions(shortcuts, reactions).map((quick) => (
        <Tooltip key={quick.key} content={quick.label}>
          <Button
            variant="ghost"
            size="icon-sm"
            data-slot="quick-reaction"
            data-key={quick.key}
            data-active={quick.active ? 'true' : undefined}
            aria-pressed={quick.active}
            aria-label={quick.label}
            onClick={() => onToggle(choiceOf(quick))}
          >
            <ReactionGlyph {...glyphOf(quick)} size="sm" />
          </Button>
        </Tooltip>
      ))}
    </div>
  );
}
