// A chat row's reactions wired to the service: the pills with their
// "Add reaction" picker, toggled through `useReactionToggle`. The row's
// hover actions take the same toggle for their quick bar.
import type { Message, ViewerContext } from '@features/conversation/message-content/index.ts';
import { ReactionPicker } from './ReactionPicker.tsx';
import { ReactionPills } from './ReactionPills.tsx';
import type { CustomReactionType } from '@features/conversation/message-content/index.ts';
import { useReactionToggle, type ReactionToggle } from './useReactionToggle.ts';

export interface MessageReactionsProps {
  message: Message;
  viewer: ViewerContext;
  reactionTypes: readonly CustomReactionType[];
  // The message as the service answered a toggle.
  onMessage(message: Message): void;
  // A toggle made by the row's own hook (shared with its quick bar); one of
  // its own otherwise.
  toggle?: ReactionToggle;
}

function OwnToggle(props: Omit<MessageReactionsProps, 'toggle'>) {
  const toggle = useReactionToggle(props.message, { viewer: props.viewer, onMessage: props.onMessage });
  return <Pills {...props} toggle={toggle} />;
}

function Pills({ message, viewer, reactionTypes, toggle }: MessageReactionsProps & { toggle: ReactionToggle }) {
  return (
    <div data-slot="message-reactions" data-error={toggle.error ?? undefined}>
      <ReactionPills
        reactions={message.reactions}
        viewerId={viewer.userId}
        onToggle={toggle.toggle}
        disabled={toggle.disabled}
        renderAddReaction={(button) => <ReactionPicker trigger={button} customTypes={reactionTypes} onChoose={toggle.toggle} />}
      />
    </div>
  );
}

export function MessageReactions(props: MessageReactionsProps) {
  return props.toggle ? <Pills {...props} toggle={props.toggle} /> : <OwnToggle {...props} />;
}
