import { graphql } from 'react-relay';

// The answer is read through the page's fragment, so the store follows.
export const settingsUpdateUserMutation = graphql`
  mutation settingsUpdateUserMutation($id: ID!, $input: UpdateUserCalendarSettingsInput!) {
    updateUser(id: $id, input: $input) {
      id
      ...SettingsProfile_user
    }
  }
`;
