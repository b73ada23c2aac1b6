// A shared tarvel's invitation as the invited workspace sees it, and its
// answer: accepted under an alias, or declined.
import { graphql } from 'relay-runtime';

export const connectAcceptDesktopPreviewQuery = graphql`
  query connectAcceptDesktopPreviewQuery($token: String!) {
    tarvelShareInvitation(token: $token) {
      tarvelName
      hostWorkspace {
        accountId
        workspace
        businessName
        logoUrl
      }
      inviterDisplayName
      note
      expiresAt
      inviteeEmailMasked
      wouldCollideWithOwnedTarvel
    }
  }
`;

export const connectAcceptDesktopMutation = graphql`
  mutation connectAcceptDesktopMutation($input: AcceptTarvelShareInvitationV2Input!) {
    acceptTarvelShareInvitationV2(input: $input) {
      tarvel {
        id
        accountId
        name
        displayName
      }
      grant {
        id
      }
    }
  }
`;

export const connectAcceptDesktopDeclineMutation = graphql`
  mutation connectAcceptDesktopDeclineMutation($token: String!) {
    declineTarvelShareInvitation(token: $token)
  }
`;
