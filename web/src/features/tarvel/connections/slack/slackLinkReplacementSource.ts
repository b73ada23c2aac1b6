// The Slack account a member is about to link in place of the one their
// profile already links, and the confirmation of the switch.
import { graphql } from 'relay-runtime';

export const slackLinkReplacementSourceDesktopQuery = graphql`
  query slackLinkReplacementSourceDesktopQuery($token: String!) {
    slackLinkReplacementSource(token: $token) {
      currentSlackName
      newSlackName
      teamName
    }
  }
`;

export const slackLinkReplacementSourceDesktopConfirmMutation = graphql`
  mutation slackLinkReplacementSourceDesktopConfirmMutation($token: String!) {
    confirmSlackLinkReplacement(token: $token) {
      status
    }
  }
`;
