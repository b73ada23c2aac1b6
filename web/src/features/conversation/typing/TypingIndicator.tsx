// The "A is typing" line under a chat or a thread, fed by the tarvel's
// typing subscription, and the viewer's own announcements.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { requestSubscription, type Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { applyTypingEvent, nextExpiry, typersIn, typingText, withoutExpired, type Typer, type TypingEvent, type TypingState } from './typing.ts';
import { useTarvelTypingSetTarvelTypingMutation, useTarvelTypingTarvelTypingChangedSubscription } from './useTarvelTyping.ts';
import type { useTarvelTypingTarvelTypingChangedSubscription as TypingSubscription } from './__generated__/useTarvelTypingTarvelTypingChangedSubscription.graphql';
import type { useTarvelTypingSetTarvelTypingMutation as SetTypingMutation } from './__generated__/useTarvelTypingSetTarvelTypingMutation.graphql';

export interface TypingIndicatorOptions {
  tarvelId: string | null | undefined;
  // Null for the main chat.
  threadRootMessageId?: string | null;
  viewerId: string | null;
}

export interface TypingIndicatorModel {
  typers: Typer[];
  text: string | null;
}

export function useTypingIndicator({ tarvelId, threadRootMessageId = null, viewerId }: TypingIndicatorOptions): TypingIndicatorModel {
  const environment = useRelayEnvironment();
  const [state, setState] = useState<TypingState>([]);
  const viewer = useRef(viewerId);
  viewer.current = viewerId;

  useEffect(() => {
    setState([]);
    if (!tarvelId) return undefined;
    const subscription = requestSubscription<TypingSubscription>(environment, {
      subscription: useTarvelTypingTarvelTypingChangedSubscription,
      variables: { tarvelId },
      onNext: (data) => {
        const event = data?.tarvelTypingChanged;
        if (!event || event.tarvelId !== tarvelId) return;
        setState((current) => applyTypingEvent(withoutExpired(current, Date.now()), event as TypingEvent, Date.now(), viewer.current));
      },
      onError: (failure) => console.warn('[typing] subscription failed', failure),
    });
    return () => subscription.dispose();
  }, [environment, tarvelId]);

  // One timer, for whoever stops counting first.
  useEffect(() => {
    const at = nextExpiry(state);
    if (at === null) return undefined;
    const timer = setTimeout(() => setState((current) => withoutExpired(current, Date.now())), Math.max(0, at - Date.now()));
    return () => clearTimeout(timer);
  }, [state]);

  const typers = typersIn(state, threadRootMessageId, Date.now());
  return { typers, text: typingText(typers) };
}

export function TypingIndicator(props: TypingIndicatorOptions) {
  const { text } = useTypingIndicator(props);
  return (
    <div data-slot="typing-indicator" role="status" aria-live="polite">
      {text}
    </div>
  );
}

// A "still typing" is sent again at most this often.
export const TYPING_ANNOUNCE_INTERVAL_MS = 3_000;

// Tells the tarvel the viewer is typing; failures are ignored.
export function announceTyping(environment: Environment, tarvelId: string, isTyping: boolean, threadRootMessageId: string | null): void {
  commitMutationAsync<SetTypingMutation>(environment, useTarvelTypingSetTarvelTypingMutation, { tarvelId, isTyping, threadRootMessageId }).catch(() => undefined);
}

export interface TypingAnnouncer {
  // Call on each edit of the draft.
  typing(): void;
  // Call when the draft is sent, emptied or left.
  stopped(): void;
}

export function useTypingAnnouncer(tarvelId: string | null | undefined, threadRootMessageId: string | null = null): TypingAnnouncer {
  const environment = useRelayEnvironment();
  const lastSent = useRef<number | null>(null);
  const typing = useCallback(() => {
    if (!tarvelId) return;
    const now = Date.now();
    if (lastSent.current !== null && now - lastSent.current < TYPING_ANNOUNCE_INTERVAL_MS) return;
    lastSent.current = now;
    announceTyping(environment, tarvelId, true, threadRootMessageId);
  }, [environment, tarvelId, threadRootMessageId]);
  const stopped = useCallback(() => {
    if (!tarvelId || lastSent.current === null) return;
    lastSent.current = null;
    announceTyping(environment, tarvelId, false, threadRootMessageId);
  }, [environment, tarvelId, threadRootMessageId]);
  useEffect(() => () => stopped(), [stopped]);
  return { typing, stopped };
}
