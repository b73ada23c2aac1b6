import { graphql } from 'relay-runtime';

// Something the tarvel brings in or sends out changed: the overview reads again.
export const tarvelIntegrationChangedSubscription = graphql`
  subscription tarvelIntegrationChangedSubscription($tarvelId: ID!) {
    tarvelIntegrationChanged(tarvelId: $tarvelId) {
      tarvelId
      kind
      changedAt
    }
  }
`;
