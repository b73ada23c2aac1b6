// The documents of the sign-in road, sent as they are written here.
import type { GraphQLOperation } from '../transport/operation.ts';

export interface OperationDocument extends GraphQLOperation {
  name: string;
  operationKind: 'query' | 'mutation' | 'subscription';
  text: string;
}

const LOGIN_OUTCOME = `status
    success
    token
    error
    authenticationAttemptToken
    accounts { id kind workspace businessName logoUrl }
    profile { email displayName }
    user { account { workspace id } id }`;

function doc(name: string, operationKind: OperationDocument['operationKind'], text: string): OperationDocument {
  return { name, operationKind, text };
}

export const AuthContextMeQuery = doc(
  'AuthContextMeQuery',
  'query',
  `query AuthContextMeQuery {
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
    slackTokenConnection { isConnected slackUserId slackName }
    account {
      id
      kind
      plan
      workspace
      businessName
      logoUrl
      slackConnections { id }
      connections { id providerType status backfillSettings { configuredAt } }
    }
  }
}`,
);

export const AuthContextBeginPasswordLoginMutation = doc(
  'AuthContextBeginPasswordLoginMutation',
  'mutation',
  `mutation AuthContextBeginPasswordLoginMutation($input: BeginPasswordLoginInput!) {
  beginPasswordLogin(input: $input) {
    ${LOGIN_OUTCOME}
  }
}`,
);

export const AuthContextAuthenticationAttemptOutcomeQuery = doc(
  'AuthContextAuthenticationAttemptOutcomeQuery',
  'query',
  `query AuthContextAuthenticationAttemptOutcomeQuery($authenticationAttemptToken: String!, $nativeSignInProof: NativeSignInProofInput) {
  authenticationAttemptOutcome(authenticationAttemptToken: $authenticationAttemptToken, nativeSignInProof: $nativeSignInProof) {
    ${LOGIN_OUTCOME}
  }
}`,
);

export const AuthContextCompleteAccountSelectionMutation = doc(
  'AuthContextCompleteAccountSelectionMutation',
  'mutation',
  `mutation AuthContextCompleteAccountSelectionMutation($input: CompleteAccountSelectionInput!) {
  completeAccountSelection(input: $input) {
    ${LOGIN_OUTCOME}
  }
}`,
);

export const AuthContextCreateAccountFromAuthenticationAttemptMutation = doc(
  'AuthContextCreateAccountFromAuthenticationAttemptMutation',
  'mutation',
  `mutation AuthContextCreateAccountFromAuthenticationAttemptMutation($input: CreateAccountFromAuthenticationAttemptInput!) {
  createAccountFromAuthenticationAttempt(input: $input) {
    ${LOGIN_OUTCOME}
  }
}`,
);

export const AuthContextRedeemNativeAuthenticationCodeMutation = doc(
  'AuthContextRedeemNativeAuthenticationCodeMutation',
  'mutation',
  `mutation AuthContextRedeemNativeAuthenticationCodeMutation($input: RedeemNativeAuthenticationCodeInput!) {
  redeemNativeAuthenticationCode(input: $input) {
    status
    success
    token
    returnTo
    error
    authenticationAttemptToken
    user { account { workspace id } id }
  }
}`,
);

export const AuthContextLoginMutation = doc(
  'AuthContextLoginMutation',
  'mutation',
  `mutation AuthContextLoginMutation($input: LoginInput!) {
  login(input: $input) { success token error }
}`,
);

export const cliAuthDesktopRequestQuery = doc(
  'cliAuthDesktopRequestQuery',
  'query',
  `query cliAuthDesktopRequestQuery($userCode: String!) {
  cliDeviceAuthorization(userCode: $userCode) { userCode status installationName installationPlatform consentCatalogDigest }
}`,
);

export const cliAuthDesktopApproveMutation = doc(
  'cliAuthDesktopApproveMutation',
  'mutation',
  `mutation cliAuthDesktopApproveMutation($input: ApproveCliDeviceAuthorizationInput!) {
  approveCliDeviceAuthorization(input: $input) { userCode status }
}`,
);

export const cliAuthDesktopDenyMutation = doc(
  'cliAuthDesktopDenyMutation',
  'mutation',
  `mutation cliAuthDesktopDenyMutation($userCode: String!) {
  denyCliDeviceAuthorization(userCode: $userCode) { userCode status }
}`,
);

export const desktopAccountSignupAvailabilityQuery = doc(
  'desktopAccountSignupAvailabilityQuery',
  'query',
  `query desktopAccountSignupAvailabilityQuery($workspace: String!) {
  signupWorkspaceAvailability(workspace: $workspace) { workspace available reason }
}`,
);

export const desktopAccountSignupEmailMutation = doc(
  'desktopAccountSignupEmailMutation',
  'mutation',
  `mutation desktopAccountSignupEmailMutation($input: CreateAccountWithPasswordInput!) {
  createAccountWithPassword(input: $input) { accepted message }
}`,
);

export const CreateDesktopAuthSession = doc(
  'CreateDesktopAuthSession',
  'mutation',
  `mutation CreateDesktopAuthSession($input: CreateDesktopAuthSessionInput!) {
  createDesktopAuthSession(input: $input) { accessToken accessTokenExpiresAt refreshToken session { id } }
}`,
);

export const RefreshDesktopAuthSession = doc(
  'RefreshDesktopAuthSession',
  'mutation',
  `mutation RefreshDesktopAuthSession($refreshToken: String!) {
  refreshDesktopAuthSession(refreshToken: $refreshToken) { success accessToken accessTokenExpiresAt errorCode }
}`,
);

export const RevokeDesktopAuthSession = doc(
  'RevokeDesktopAuthSession',
  'mutation',
  `mutation RevokeDesktopAuthSession($id: ID!) {
  revokeDesktopAuthSession(id: $id)
}`,
);

export const SESSION_DOCUMENTS: readonly OperationDocument[] = [
  AuthContextMeQuery,
  AuthContextBeginPasswordLoginMutation,
  AuthContextAuthenticationAttemptOutcomeQuery,
  AuthContextCompleteAccountSelectionMutation,
  AuthContextCreateAccountFromAuthenticationAttemptMutation,
  AuthContextRedeemNativeAuthenticationCodeMutation,
  AuthContextLoginMutation,
  cliAuthDesktopRequestQuery,
  cliAuthDesktopApproveMutation,
  cliAuthDesktopDenyMutation,
  desktopAccountSignupAvailabilityQuery,
  desktopAccountSignupEmailMutation,
  CreateDesktopAuthSession,
  RefreshDesktopAuthSession,
  RevokeDesktopAuthSession,
];
