// Keeping a republished page's run buttons working.
import { graphql } from 'relay-runtime';

export const tarvelPageActionsKeepAuthorityMutation = graphql`
  mutation tarvelPageActionsKeepAuthorityMutation($pageId: ID!) {
    keepTarvelPageActionAuthority(pageId: $pageId) {
      ...tarvelBuildDataPageFields @relay(mask: false)
    }
  }
`;
