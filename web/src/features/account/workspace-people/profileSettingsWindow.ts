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

export const profileSettingsWindowCreateLogoUploadMutation = graphql`
  mutation profileSettingsWindowCreateLogoUploadMutation($input: CreateFileUploadSessionInput!) {
    createFileUploadSession(input: $input) {
      fileId
      uploadUrl
      uploadHeaders
      alreadyReady
    }
  }
`;

export const profileSettingsWindowConfirmLogoMutation = graphql`
  mutation profileSettingsWindowConfirmLogoMutation($fileId: ID!) {
    confirmAccountLogo(fileId: $fileId) {
      id
      logoUrl
    }
  }
`;

export const profileSettingsWindowClearLogoMutation = graphql`
  mutation profileSettingsWindowClearLogoMutation {
    clearAccountLogo {
      id
      logoUrl
    }
  }
`;
