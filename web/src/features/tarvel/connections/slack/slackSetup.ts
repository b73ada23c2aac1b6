// A Slack workspace's set-up at the workspace level: how far back its
// history is imported, and the import's progress as it runs.
import { graphql } from 'relay-runtime';

export const slackSetupFields = graphql`
  fragment slackSetupFields on SlackWorkspaceSetup {
    id
    teamName
    historyWindow
    missingScopes
    backfill {
      status
      importedMessageCount
      channelCount
      completedChannelCount
      errorMessage
    }
  }
`;

export const slackSetupDesktopQuery = graphql`
  query slackSetupDesktopQuery($connectionId: ID!) {
    slackWorkspaceSetup(connectionId: $connectionId) {
      ...slackSetupFields @relay(mask: false)
    }
  }
`;

export const slackSetupUpdateSettingsDesktopMutation = graphql`
  mutation slackSetupUpdateSettingsDesktopMutation($connectionId: ID!, $historyWindow: String!) {
    updateSlackWorkspaceSetupSettings(connectionId: $connectionId, historyWindow: $historyWindow) {
      ...slackSetupFields @relay(mask: false)
    }
  }
`;

export const slackSetupStartBackfillDesktopMutation = graphql`
  mutation slackSetupStartBackfillDesktopMutation($connectionId: ID!) {
    startSlackWorkspaceBackfill(connectionId: $connectionId) {
      ...slackSetupFields @relay(mask: false)
    }
  }
`;

export const slackSetupBackfillUpdatedDesktopSubscription = graphql`
  subscription slackSetupBackfillUpdatedDesktopSubscription($connectionId: ID!) {
    slackWorkspaceBackfillUpdated(connectionId: $connectionId) {
      ...slackSetupFields @relay(mask: false)
    }
  }
`;
