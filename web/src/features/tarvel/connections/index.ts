// A tarvel's connections: the page with its kinds, its routes, the rules the
// dock and other screens share, and the one way a secret value is written.
export { TarvelConnections, type TarvelConnectionsProps } from './TarvelConnections.tsx';
export {
  TarvelIntegrationDetailRoute,
  TarvelLegacySettingsRoute,
  WorkspaceDiscordSettingsSubroute,
  WorkspaceGitHubSettingsSubroute,
  WorkspaceGoogleSettingsSubroute,
  WorkspaceSlackSettingsSubroute,
  WorkspaceSlackSetupSettingsSubroute,
} from './routes.tsx';
export { SlackConnectionResultRoute, SlackWorkspaceSetupRoute } from './slack/index.ts';
export { GoogleConnectionResultRoute } from './google/index.ts';
export { CONNECTION_KINDS, DEFAULT_KIND, detailOfKind, isConnectionKind, kindOfDetail, newIntegrationOf, type ConnectionKind } from './kinds.ts';
export { INVALID_SESSION, NOT_SAVED, saveSecret, secretWriteMessage, SecretWriteError, serviceOrigins, sessionProblem, writeSecret, type VaultSession } from './secret-write.ts';
export { openServiceAddress, webAddressOf } from './opener.ts';
export { adapterArtifactCreateVaultSessionMutation, adapterArtifactRevokeSecretMutation } from './graphql/adapterArtifact.ts';
export type { adapterArtifactCreateVaultSessionMutation as AdapterVaultSessionMutation } from './graphql/__generated__/adapterArtifactCreateVaultSessionMutation.graphql.ts';
export type { adapterArtifactRevokeSecretMutation as AdapterRevokeSecretMutation } from './graphql/__generated__/adapterArtifactRevokeSecretMutation.graphql.ts';
export { acceptedErrorCode } from './error-code.ts';
export { askAdminsText, VIEW_ONLY } from './view-only.ts';
export { dockProblems, dockSuggestion, keepProblem, keptProblems, KEPT_MESSAGE, PROBLEM_KEEPS_KEY, type ConnectionSummary, type DockSection, type Suggestion } from './dock-suggestion.ts';
export type { ConnectionKindProps } from './kind-props.ts';
export { ChannelInstructions, ChannelPostingSwitches, DiscordChannelPicker, ReplyRecipients, SenderRulesEditor } from './RuleEditors.tsx';
export {
  channelMayPost,
  discordChannelAddition,
  discordChannelChoice,
  discordChannelGroups,
  instructionsView,
  newSenderRule,
  postingOperations,
  recipientsLine,
  replyRecipients,
  senderRulesNotice,
  storedGuidance,
  type DiscordChannelLike,
  type EmailMessageLike,
  type SenderKind,
  type SenderMode,
  type SenderRule,
} from './rule-editors.ts';
export { adapterLine, adaptersStatus } from './overview-status.ts';
