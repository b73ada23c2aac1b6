// Dismissing an app's recent runtime errors.
import { graphql } from 'relay-runtime';

export const appRuntimeErrorsDismissMutation = graphql`
  mutation appRuntimeErrorsDismissMutation($appId: ID!) {
    dismissAppRuntimeErrors(appId: $appId)
  }
`;
