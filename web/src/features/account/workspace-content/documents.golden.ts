// The shapes of the workspace content pages' documents, held by the
// documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as reactions from './reactionsSettingsWindow.ts';
import * as connection from './workspaceConnectionSettings.ts';

const node = (n: unknown) => n as ConcreteRequest;
const TYPE = 'id name aliases fileId imageUrl';
const ADAPTER = 'id title tarvelId tarvelName tarvelArchived ownerUserId ownerName publishedNumber publishedAt secretCount secretsNeedingValue disabledAt disabledReason';

export const WORKSPACE_CONTENT_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(reactions.reactionsSettingsWindowQuery), `($accountId: ID!) workspaceReactionSettings(accountId) { accountId reactionTypeCreationPolicy reactionTypes { ${TYPE} } }`],
  [node(reactions.reactionsSettingsWindowUpdateAccountMutation), '($input: UpdateReactionTypeCreationPolicyInput!) updateReactionTypeCreationPolicy(input) { accountId reactionTypeCreationPolicy }'],
  [node(reactions.reactionsSettingsWindowCreateMutation), `($input: CreateReactionTypeInput!) createReactionType(input) { ${TYPE} }`],
  [node(reactions.reactionsSettingsWindowUpdateMutation), `($input: UpdateReactionTypeInput!) updateReactionType(input) { ${TYPE} }`],
  [node(reactions.reactionsSettingsWindowDeleteMutation), '($reactionTypeId: ID!) deleteReactionType(reactionTypeId)'],
  [node(reactions.reactionsSettingsWindowUploadSessionMutation), '($input: CreateFileUploadSessionInput!) createFileUploadSession(input) { fileId uploadUrl uploadHeaders alreadyReady }'],
  [node(reactions.reactionsSettingsWindowConfirmUploadMutation), '($fileId: ID!) confirmFileUpload(fileId) { fileId status }'],
  [node(reactions.reactionsSettingsWindowGenerateImageMutation), '($prompt: String!) generateReactionImage(prompt) { imageBase64 contentType model size }'],
  [node(connection.workspaceConnectionSettingsEmailQuery), '($accountId: ID!) workspaceTarvelEmail(accountId) { accountId enabled addresses { id address displayName tarvelId tarvelName tarvelArchived paused } }'],
  [node(connection.workspaceConnectionSettingsSetTarvelEmailMutation), '($accountId: ID!, $enabled: Boolean!) setWorkspaceTarvelEmail(accountId, enabled) { accountId enabled }'],
  [node(connection.workspaceConnectionSettingsAdaptersQuery), `($accountId: ID!) workspaceDataAdapters(accountId) { ${ADAPTER} }`],
  [node(connection.workspaceConnectionSettingsTarvelMembersQuery), '($tarvelId: ID!) workspaceDataAdapterMembers(tarvelId) { id displayName }'],
  [node(connection.workspaceConnectionSettingsReassignAdapterOwnerMutation), `($adapterId: ID!, $ownerUserId: ID!) reassignDataAdapterOwner(adapterId, ownerUserId) { ${ADAPTER} }`],
  [node(connection.workspaceConnectionSettingsSetAdapterDisabledMutation), `($adapterId: ID!, $disabled: Boolean!) setDataAdapterDisabled(adapterId, disabled) { ${ADAPTER} }`],
];
