// What the member's AI has made so far in a set-up.
import { graphql } from 'relay-runtime';

export const useSetupSessionItemsQuery = graphql`
  query useSetupSessionItemsQuery($intentId: ID!) {
    setupSessionItems(intentId: $intentId) {
      id
      kind
      title
      url
      createdAt
    }
  }
`;
