// The service's side of a verification check: the answer a client gave to a
// check id, and the signal that one arrived.
import { graphql } from 'react-relay';

export const useIntegrationSetupCheckQuery = graphql`
  query useIntegrationSetupCheckQuery($checkId: ID!) {
    integrationSetupCheck(checkId: $checkId) {
      checkId
      tool
      sessionId
      clientSurface
      checkedAt
    }
  }
`;

export const useIntegrationSetupCheckChangedSubscription = graphql`
  subscription useIntegrationSetupCheckChangedSubscription($checkId: ID!) {
    integrationSetupCheckChanged(checkId: $checkId) {
      checkId
    }
  }
`;
