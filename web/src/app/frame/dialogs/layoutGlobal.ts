// The global "New message": one message into a chosen tarvel's chat.
import { graphql } from 'relay-runtime';

export const layoutGlobalCreateTarvelMessageMutation = graphql`
  mutation layoutGlobalCreateTarvelMessageMutation($input: CreateTarvelMessageInput!) {
    createTarvelMessage(input: $input) {
      tarvelId
      messageId
    }
  }
`;
