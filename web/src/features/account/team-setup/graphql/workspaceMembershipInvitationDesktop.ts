// The documents of the page an invitation link opens.
import { graphql } from 'relay-runtime';

export const workspaceMembershipInvitationDesktopPreviewQuery = graphql`
  query workspaceMembershipInvitationDesktopPreviewQuery($token: String!) {
    workspaceMembershipInvitationPreview(token: $token) {
      invitation {
        mode
        maskedInvitedEmail
        businessName
        expiresAt
      }
      viewerEmail
    }
  }
`;

export const workspaceMembershipInvitationDesktopAcceptMutation = graphql`
  mutation workspaceMembershipInvitationDesktopAcceptMutation($token: String!) {
    acceptWorkspaceMembershipInvitation(token: $token) {
      status
      token
      workspace
      destinationPath
    }
  }
`;
