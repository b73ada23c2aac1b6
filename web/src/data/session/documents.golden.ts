// The shapes of the sign-in documents, held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as cli from './cliAuthDesktop.ts';
import * as session from '@data/session-hooks/index.ts';
import * as signup from './desktopAccountSignup.ts';

const OUTCOME =
  'status success token error authenticationAttemptToken accounts { id kind workspace businessName logoUrl } ' +
  'profile { email displayName } user { account { workspace id } id }';

export const SESSION_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    session.AuthContextMeQuery,
    'me { id displayName avatarUrl bio isAdmin isSuperuser presenceStatus presenceMode timezone ' +
      'slackTokenConnection { isConnected slackUserId slackName } account { id kind plan workspace businessName logoUrl ' +
      'slackConnections { id } connections { id providerType status backfillSettings { configuredAt } } } }',
  ],
  [session.AuthContextBeginPasswordLoginMutation, `($input: BeginPasswordLoginInput!) beginPasswordLogin(input) { ${OUTCOME} }`],
  [
    session.AuthContextAuthenticationAttemptOutcomeQuery,
    '($authenticationAttemptToken: String!, $nativeSignInProof: NativeSignInProofInput) ' +
      `authenticationAttemptOutcome(authenticationAttemptToken, nativeSignInProof) { ${OUTCOME} }`,
  ],
  [session.AuthContextCompleteAccountSelectionMutation, `($input: CompleteAccountSelectionInput!) completeAccountSelection(input) { ${OUTCOME} }`],
  [
    session.AuthContextCreateAccountFromAuthenticationAttemptMutation,
    `($input: CreateAccountFromAuthenticationAttemptInput!) createAccountFromAuthenticationAttempt(input) { ${OUTCOME} }`,
  ],
  [
    session.AuthContextRedeemNativeAuthenticationCodeMutation,
    '($input: RedeemNativeAuthenticationCodeInput!) redeemNativeAuthenticationCode(input) { status success token returnTo error ' +
      'authenticationAttemptToken user { account { workspace id } id } }',
  ],
  [session.AuthContextLoginMutation, '($input: LoginInput!) login(input) { success token error }'],
  [
    cli.cliAuthDesktopRequestQuery,
    '($userCode: String!) cliDeviceAuthorization(userCode) { userCode status installationName installationPlatform consentCatalogDigest }',
  ],
  [cli.cliAuthDesktopApproveMutation, '($input: ApproveCliDeviceAuthorizationInput!) approveCliDeviceAuthorization(input) { userCode status }'],
  [cli.cliAuthDesktopDenyMutation, '($userCode: String!) denyCliDeviceAuthorization(userCode) { userCode status }'],
  [signup.desktopAccountSignupAvailabilityQuery, '($workspace: String!) signupWorkspaceAvailability(workspace) { workspace available reason }'],
  [signup.desktopAccountSignupEmailMutation, '($input: CreateAccountWithPasswordInput!) createAccountWithPassword(input) { accepted message }'],
];
