// The member's record for the "You" pages of the settings window.
import { graphql } from 'react-relay';

export const settingsPageQuery = graphql`
  query settingsPageQuery($userId: ID!) {
    user(id: $userId) {
      id
      ...SettingsAccess_user
    }
  }
`;
