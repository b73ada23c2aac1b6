// Who is typing in a tarvel, and telling the tarvel the viewer is.
import { graphql } from 'relay-runtime';

export const useTarvelTypingTarvelTypingChangedSubscription = graphql`
  subscription useTarvelTypingTarvelTypingChangedSubscription($tarvelId: ID!) {
    tarvelTypingChanged(tarvelId: $tarvelId) {
      tarvelId
      userId
      displayName
      isTyping
      threadRootMessageId
    }
  }
`;

export const useTarvelTypingSetTarvelTypingMutation = graphql`
  mutation useTarvelTypingSetTarvelTypingMutation($tarvelId: ID!, $isTyping: Boolean!, $threadRootMessageId: ID) {
    setTarvelTyping(tarvelId: $tarvelId, isTyping: $isTyping, threadRootMessageId: $threadRootMessageId)
  }
`;
