import { graphql } from 'react-relay';

export const settingsRequestEmailVerificationMutation = graphql`
  mutation settingsRequestEmailVerificationMutation {
    requestEmailVerification {
      success
      message
    }
  }
`;
