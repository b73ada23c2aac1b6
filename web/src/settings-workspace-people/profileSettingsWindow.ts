import { graphql } from 'react-relay';

export const profileSettingsWindowQuery = graphql`
  query profileSettingsWindowQuery($accountId: ID!) {
    account(id: $accountId) {
      id
      businessName
      workspace
      logoUrl
      timezone
    }
  }
`;

export const profileSettingsWindowUpdateAccountMutation = graphql`
  mutation profileSettingsWindowUpdateAccountMutation($input: UpdateAccountInput!) {
    updateAccount(input: $input) {
      id
      businessName
      timezone
    }
  }
`;
