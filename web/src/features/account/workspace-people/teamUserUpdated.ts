import { graphql } from 'react-relay';

export const teamUserUpdatedSubscription = graphql`
  subscription teamUserUpdatedSubscription($accountId: ID!) {
    teamUserUpdated(accountId: $accountId) {
      id
    }
  }
`;
