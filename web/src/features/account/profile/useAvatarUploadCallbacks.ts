// The profile photo's upload: a session for the avatar purpose, the
// confirmation that makes the file the member's photo, and its removal.
import { graphql } from 'react-relay';

export const useAvatarUploadCallbacksCreateSessionMutation = graphql`
  mutation useAvatarUploadCallbacksCreateSessionMutation($input: CreateFileUploadSessionInput!) {
    createFileUploadSession(input: $input) {
      fileId
      uploadUrl
      uploadHeaders
      alreadyReady
    }
  }
`;

export const useAvatarUploadCallbacksConfirmMutation = graphql`
  mutation useAvatarUploadCallbacksConfirmMutation($fileId: ID!) {
    confirmFileUploadAsAvatar(fileId: $fileId) {
      id
      avatarUrl
      displayName
    }
  }
`;

export const useAvatarUploadCallbacksRemoveMutation = graphql`
  mutation useAvatarUploadCallbacksRemoveMutation {
    removeAvatar {
      id
      avatarUrl
    }
  }
`;
