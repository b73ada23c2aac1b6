// The member's record for the "You" pages.
import { graphql } from 'react-relay';

export const settingsPageQuery = graphql`
  query settingsPageQuery($userId: ID!) {
    user(id: $userId) {
      id
      ...SettingsProfile_user
    }
  }
`;
