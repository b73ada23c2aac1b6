// The member's record for the "You" pages of the settings window; each page
// reads its own part of it.
import { graphql } from 'react-relay';

export const settingsPageQuery = graphql`
  query settingsPageQuery($userId: ID!) {
    user(id: $userId) {
      id
      ...SettingsProfile_user
      ...SettingsAccess_user
    }
  }
`;
