// The tarvel's set-up check list: the steps only the member can do.
import { graphql } from 'relay-runtime';

export const tarvelSetupChecklistOperationsQuery = graphql`
  query tarvelSetupChecklistOperationsQuery($tarvelId: ID!) {
    tarvelSetupChecklist(tarvelId: $tarvelId) {
      tarvelId
      tarvelName
      setupComplete
      templateProgress {
        style
        title
        complete
        checks {
          id
          label
          status
          howTo
        }
      }
    }
  }
`;
