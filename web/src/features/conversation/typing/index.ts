// Typing in a tarvel's chat and threads: the door for the chat view, the
// thread pane and the composer.
export * from './typing.ts';
export {
  TypingIndicator, useTypingIndicator, useTypingAnnouncer, announceTyping, TYPING_ANNOUNCE_INTERVAL_MS,
  type TypingIndicatorOptions, type TypingIndicatorModel, type TypingAnnouncer,
} from './TypingIndicator.tsx';
export { useTarvelTypingSetTarvelTypingMutation, useTarvelTypingTarvelTypingChangedSubscription } from './useTarvelTyping.ts';
