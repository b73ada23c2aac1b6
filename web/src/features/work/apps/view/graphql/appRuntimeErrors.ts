// What went wrong inside an App: reported by its view, listed on its page.
import { graphql } from 'relay-runtime';

export const appRuntimeErrorsReportMutation = graphql`
  mutation appRuntimeErrorsReportMutation($appId: ID!, $publicationId: ID, $errors: JSON!) {
    reportAppRuntimeErrors(appId: $appId, publicationId: $publicationId, errors: $errors)
  }
`;

export const appRuntimeErrorsQuery = graphql`
  query appRuntimeErrorsQuery($appId: ID!) {
    appRuntimeErrors(appId: $appId) {
      appId
      totalGroups
      totalOccurrences
      groups {
        id
        kind
        message
        capabilityName
        code
        source
        count
        firstSeenAt
        lastSeenAt
      }
    }
  }
`;

// Dismissing is the same operation the attention list already sends.
export { appRuntimeErrorsDismissMutation } from '@features/ai/needs-you/index.ts';
