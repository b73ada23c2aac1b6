// Toggling a reaction on a message. Nothing changes on screen until the
// service answers: the pills show what it last sent, so a failed toggle
// leaves them as they were. A toggle of a key already on its way is dropped
// (a double click would otherwise take the reaction back), and an answer
// older than one already shown changes nothing.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { isOptimisticId, MessageMappingError, normalizeMessage, type Message, type ViewerContext } from '@features/conversation/message-content/index.ts';
import { commitMutationAsync, mutationFailure } from '@data/transport/index.ts';
import { reactionKey } from '@features/conversation/message-content/index.ts';
import { toggleReactionInput, type ReactionChoice } from './quick.ts';
import { tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation } from './tarvelSlugMutationOperations.ts';
import type { tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation as ToggleMutation } from './__generated__/tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation.graphql';

export const TOGGLE_REACTION_FAILED_LOG = '[reactions] Failed to toggle reaction';

// The message with the reactions the service answered; the answer carries
// the reactions only, so everything else stays as the chat holds it.
export async function toggleMessageReaction(environment: Environment, message: Message, choice: ReactionChoice, viewer: ViewerContext): Promise<Message> {
  const input = toggleReactionInput(message.id, choice);
  if (!input) throw new Error('No reaction to toggle');
  const answer = await commitMutationAsync<ToggleMutation>(environment, tarvelSlugMutationOperationsToggleTarvelMessageReactionMutation, { input });
  const raw = answer.toggleTarvelMessageReaction;
  if (!raw) throw new MessageMappingError();
  const mapped = normalizeMessage(raw, viewer);
  if (mapped.id !== message.id) throw new MessageMappingError();
  return { ...message, reactions: mapped.reactions };
}

// Whether the message can take reactions: the service knows it and it stands.
export function canReactTo(message: Pick<Message, 'id' | 'deletedAt'>, viewer: Pick<ViewerContext, 'userId'>): boolean {
  return viewer.userId !== null && !isOptimisticId(message.id) && !message.deletedAt;
}

export interface ReactionToggleOptions {
  viewer: ViewerContext;
  // The message as the service answered the toggle.
  onMessage(message: Message): void;
  environment?: Environment;
}

export interface ReactionToggle {
  toggle(choice: ReactionChoice): void;
  // Keys whose toggle is on its way.
  pending: ReadonlySet<string>;
  // The last failure's text, until the next toggle.
  error: string | null;
  disabled: boolean;
}

export function useReactionToggle(message: Message, options: ReactionToggleOptions): ReactionToggle {
  const relayEnvironment = useRelayEnvironment();
  const environment = options.environment ?? relayEnvironment;
  const [pending, setPending] = useState<ReadonlySet<string>>(() => new Set());
  const [error, setError] = useState<string | null>(null);
  const latest = useRef({ message, options });
  latest.current = { message, options };
  const inFlight = useRef(new Set<string>());
  const sent = useRef(0);
  const shown = useRef(0);
  const mounted = useRef(true);
  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  const disabled = !canReactTo(message, options.viewer);

  const toggle = useCallback(
    (choice: ReactionChoice) => {
      const { message: current, options: now } = latest.current;
      const key = reactionKey(choice);
      if (!key || inFlight.current.has(key) || !canReactTo(current, now.viewer)) return;
      inFlight.current.add(key);
      setPending(new Set(inFlight.current));
      setError(null);
      const attempt = ++sent.current;
      toggleMessageReaction(environment, current, choice, now.viewer)
        .then(
          (updated) => {
            if (!mounted.current || attempt < shown.current) return;
            shown.current = attempt;
            // Laid over the message as it is now, not as it was when sent.
            latest.current.options.onMessage({ ...latest.current.message, reactions: updated.reactions });
          },
          (failure: unknown) => {
            console.warn(TOGGLE_REACTION_FAILED_LOG, failure);
            if (mounted.current) setError(failure instanceof MessageMappingError ? failure.message : mutationFailure(failure).message);
          },
        )
        .finally(() => {
          inFlight.current.delete(key);
          if (mounted.current) setPending(new Set(inFlight.current));
        });
    },
    [environment],
  );

  return { toggle, pending, error, disabled };
}
