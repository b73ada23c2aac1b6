// The documents of the workspace's Emoji & Reactions page.
import { graphql } from 'react-relay';

export const reactionsSettingsWindowQuery = graphql`
  query reactionsSettingsWindowQuery($accountId: ID!) {
    workspaceReactionSettings(accountId: $accountId) {
      accountId
      reactionTypeCreationPolicy
      reactionTypes {
        id
        name
        aliases
        fileId
        imageUrl
      }
    }
  }
`;

export const reactionsSettingsWindowUpdateAccountMutation = graphql`
  mutation reactionsSettingsWindowUpdateAccountMutation($input: UpdateReactionTypeCreationPolicyInput!) {
    updateReactionTypeCreationPolicy(input: $input) {
      accountId
      reactionTypeCreationPolicy
    }
  }
`;

export const reactionsSettingsWindowCreateMutation = graphql`
  mutation reactionsSettingsWindowCreateMutation($input: CreateReactionTypeInput!) {
    createReactionType(input: $input) {
      id
      name
      aliases
      fileId
      imageUrl
    }
  }
`;

export const reactionsSettingsWindowUpdateMutation = graphql`
  mutation reactionsSettingsWindowUpdateMutation($input: UpdateReactionTypeInput!) {
    updateReactionType(input: $input) {
      id
      name
      aliases
      fileId
      imageUrl
    }
  }
`;

export const reactionsSettingsWindowDeleteMutation = graphql`
  mutation reactionsSettingsWindowDeleteMutation($reactionTypeId: ID!) {
    deleteReactionType(reactionTypeId: $reactionTypeId)
  }
`;

export const reactionsSettingsWindowUploadSessionMutation = graphql`
  mutation reactionsSettingsWindowUploadSessionMutation($input: CreateFileUploadSessionInput!) {
    createFileUploadSession(input: $input) {
      fileId
      uploadUrl
      uploadHeaders
      alreadyReady
    }
  }
`;

export const reactionsSettingsWindowConfirmUploadMutation = graphql`
  mutation reactionsSettingsWindowConfirmUploadMutation($fileId: ID!) {
    confirmFileUpload(fileId: $fileId) {
      fileId
      status
    }
  }
`;

export const reactionsSettingsWindowGenerateImageMutation = graphql`
  mutation reactionsSettingsWindowGenerateImageMutation($prompt: String!) {
    generateReactionImage(prompt: $prompt) {
      imageBase64
      contentType
      model
      size
    }
  }
`;
