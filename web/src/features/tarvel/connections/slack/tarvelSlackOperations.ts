// A tarvel's Slack: its channel rules, the channels it may add, and changes
// to a rule. Every change answers the rule as it now is.
import { graphql } from 'relay-runtime';

export const tarvelSlackOperationsHomeQuery = graphql`
  query tarvelSlackOperationsHomeQuery($tarvelId: ID!) {
    tarvelSlackHome(tarvelId: $tarvelId) {
      tarvelId
      workspaceConnected
      needsReconnect
      connectionId
      teamName
      rules {
        ...tarvelSlackOperationsRule @relay(mask: false)
      }
    }
  }
`;

export const tarvelSlackOperationsRule = graphql`
  fragment tarvelSlackOperationsRule on SlackChannelRule {
    id
    channelId
    channelName
    isPrivate
    readAccess
    aiWriteAccess
    readGuidance
    writeGuidance
    createThreadCards
    needsInvite
    lagSeconds
  }
`;

export const tarvelSlackOperationsAvailableChannelsQuery = graphql`
  query tarvelSlackOperationsAvailableChannelsQuery($tarvelId: ID!, $search: String) {
    tarvelSlackAvailableChannels(tarvelId: $tarvelId, search: $search) {
      id
      name
      isPrivate
    }
  }
`;

export const tarvelSlackOperationsUpsertRuleMutation = graphql`
  mutation tarvelSlackOperationsUpsertRuleMutation($input: SlackChannelRuleInput!) {
    upsertTarvelSlackChannelRule(input: $input) {
      ...tarvelSlackOperationsRule @relay(mask: false)
    }
  }
`;

export const tarvelSlackOperationsRemoveRuleMutation = graphql`
  mutation tarvelSlackOperationsRemoveRuleMutation($tarvelId: ID!, $ruleId: ID!) {
    removeTarvelSlackChannelRule(tarvelId: $tarvelId, ruleId: $ruleId)
  }
`;
