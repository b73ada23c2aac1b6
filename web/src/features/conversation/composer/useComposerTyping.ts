// The composer's typing signals as the tarvel's typing mutation: the owner
// passes the result as `onTypingChange`. The composer paces the signals.
import { useCallback } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { announceTyping } from '@features/conversation/typing/index.ts';

export function useComposerTyping(tarvelId: string | null | undefined, threadRootMessageId: string | null = null): (isTyping: boolean) => void {
  const environment = useRelayEnvironment();
  return useCallback(
    (isTyping: boolean) => {
      if (tarvelId) announceTyping(environment, tarvelId, isTyping, threadRootMessageId);
    },
    [environment, tarvelId, threadRootMessageId],
  );
}
