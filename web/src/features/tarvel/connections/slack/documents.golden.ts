// The shapes of a tarvel's Slack documents, of a Slack workspace's set-up
// and of the linked-account switch, held by the documents table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as replacement from './slackLinkReplacementSource.ts';
import * as setup from './slackSetup.ts';
import * as tarvel from './tarvelSlackOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;
const RULE = '{ id channelId channelName isPrivate readAccess aiWriteAccess readGuidance writeGuidance createThreadCards needsInvite lagSeconds }';
const SETUP = '{ id teamName historyWindow missingScopes backfill { status importedMessageCount channelCount completedChannelCount errorMessage } }';

export const SLACK_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(tarvel.tarvelSlackOperationsHomeQuery), `($tarvelId: ID!) tarvelSlackHome(tarvelId) { tarvelId workspaceConnected needsReconnect connectionId teamName rules ${RULE} }`],
  [node(tarvel.tarvelSlackOperationsAvailableChannelsQuery), '($tarvelId: ID!, $search: String) tarvelSlackAvailableChannels(tarvelId, search) { id name isPrivate }'],
  [node(tarvel.tarvelSlackOperationsUpsertRuleMutation), `($input: SlackChannelRuleInput!) upsertTarvelSlackChannelRule(input) ${RULE}`],
  [node(tarvel.tarvelSlackOperationsRemoveRuleMutation), '($tarvelId: ID!, $ruleId: ID!) removeTarvelSlackChannelRule(tarvelId, ruleId)'],
  [node(setup.slackSetupDesktopQuery), `($connectionId: ID!) slackWorkspaceSetup(connectionId) ${SETUP}`],
  [node(setup.slackSetupUpdateSettingsDesktopMutation), `($connectionId: ID!, $historyWindow: String!) updateSlackWorkspaceSetupSettings(connectionId, historyWindow) ${SETUP}`],
  [node(setup.slackSetupStartBackfillDesktopMutation), `($connectionId: ID!) startSlackWorkspaceBackfill(connectionId) ${SETUP}`],
  [node(setup.slackSetupBackfillUpdatedDesktopSubscription), `($connectionId: ID!) slackWorkspaceBackfillUpdated(connectionId) ${SETUP}`],
  [node(replacement.slackLinkReplacementSourceDesktopQuery), '($token: String!) slackLinkReplacementSource(token) { currentSlackName newSlackName teamName }'],
  [node(replacement.slackLinkReplacementSourceDesktopConfirmMutation), '($token: String!) confirmSlackLinkReplacement(token) { status }'],
];
