// The documents of the session provider: who is signed in, and every way of
// signing in. The record-store compiler turns each into an artifact whose
// text is what the transport sends.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

// The outcome of a sign-in step, shared by the password, attempt, account
// selection and account creation documents.
graphql`
  fragment AuthContextIdentityLoginOutcomeFragment on LoginOutcome {
    status
    success
    token
    error
    authenticationAttemptToken
    accounts {
      id
      kind
      workspace
      businessName
      logoUrl
    }
    profile {
      email
      displayName
    }
    user {
      account {
        workspace
        id
      }
      id
    }
  }
`;

export const AuthContextMeQuery = graphql`
  query AuthContextMeQuery {
    me {
      id
      displayName
      avatarUrl
      bio
      isAdmin
      isSuperuser
      presenceStatus
      presenceMode
      timezone
      slackTokenConnection {
        isConnected
        slackUserId
        slackName
      }
      account {
        id
        kind
        plan
        workspace
        businessName
        logoUrl
        slackConnections {
          id
        }
        connections {
          id
          providerType
          status
          backfillSettings {
            configuredAt
          }
        }
      }
    }
  }
` as ConcreteRequest;

export const AuthContextBeginPasswordLoginMutation = graphql`
  mutation AuthContextBeginPasswordLoginMutation($input: BeginPasswordLoginInput!) {
    beginPasswordLogin(input: $input) {
      ...AuthContextIdentityLoginOutcomeFragment @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const AuthContextAuthenticationAttemptOutcomeQuery = graphql`
  query AuthContextAuthenticationAttemptOutcomeQuery(
    $authenticationAttemptToken: String!
    $nativeSignInProof: NativeSignInProofInput
  ) {
    authenticationAttemptOutcome(authenticationAttemptToken: $authenticationAttemptToken, nativeSignInProof: $nativeSignInProof) {
      ...AuthContextIdentityLoginOutcomeFragment @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const AuthContextCompleteAccountSelectionMutation = graphql`
  mutation AuthContextCompleteAccountSelectionMutation($input: CompleteAccountSelectionInput!) {
    completeAccountSelection(input: $input) {
      ...AuthContextIdentityLoginOutcomeFragment @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const AuthContextCreateAccountFromAuthenticationAttemptMutation = graphql`
  mutation AuthContextCreateAccountFromAuthenticationAttemptMutation($input: CreateAccountFromAuthenticationAttemptInput!) {
    createAccountFromAuthenticationAttempt(input: $input) {
      ...AuthContextIdentityLoginOutcomeFragment @relay(mask: false)
    }
  }
` as ConcreteRequest;

export const AuthContextRedeemNativeAuthenticationCodeMutation = graphql`
  mutation AuthContextRedeemNativeAuthenticationCodeMutation($input: RedeemNativeAuthenticationCodeInput!) {
    redeemNativeAuthenticationCode(input: $input) {
      status
      success
      token
      returnTo
      error
      authenticationAttemptToken
      user {
        account {
          workspace
          id
        }
        id
      }
    }
  }
` as ConcreteRequest;

export const AuthContextLoginMutation = graphql`
  mutation AuthContextLoginMutation($input: LoginInput!) {
    login(input: $input) {
      success
      token
      error
    }
  }
` as ConcreteRequest;
