// A tarvel's bots: the paged list (all or the viewer's), its changes, and
// pausing, editing and deleting one.
import { graphql } from 'relay-runtime';

export const useTarvelAiTriggersFields = graphql`
  fragment useTarvelAiTriggersFields on TarvelAiTrigger {
    id
    tarvelId
    tarvel {
      id
      name
      displayName
      color
      icon
    }
    owner {
      id
      displayName
      avatarUrl
    }
    name
    summary
    actionPrompt
    skill {
      skillId
      title
      viewerCanOpen
    }
    promptSkillName
    revision
    editableDailySchedule {
      dtStartLocal
      timezone
      intervalDays
    }
    event {
      kind
      label
      detail
    }
    status
    authorizationRequiredReason
    timezone
    nextRunAt
    recentRunStatuses
    latestRun {
      id
      status
      scheduledFor
      startedAt
      completedAt
    }
    viewerCanDelete
  }
`;

export const useTarvelAiTriggersQuery = graphql`
  query useTarvelAiTriggersQuery($tarvelId: ID!, $ownership: TarvelAiTriggerOwnership, $first: Int!, $after: String) {
    tarvelAiTriggers(tarvelId: $tarvelId, ownership: $ownership, first: $first, after: $after) {
      totalCount
      edges {
        cursor
        node {
          ...useTarvelAiTriggersFields @relay(mask: false)
        }
      }
      pageInfo {
        hasNextPage
        endCursor
      }
    }
  }
`;

export const useTarvelAiTriggersMineQuery = graphql`
  query useTarvelAiTriggersMineQuery($tarvelId: ID!) {
    tarvelAiTriggers(tarvelId: $tarvelId, ownership: MINE, first: 0) {
      totalCount
    }
  }
`;

export const useTarvelAiTriggersUpdatedSubscription = graphql`
  subscription useTarvelAiTriggersUpdatedSubscription($tarvelId: ID!) {
    tarvelAiTriggersUpdated(tarvelId: $tarvelId) {
      tarvelId
      triggerId
    }
  }
`;

export const useTarvelAiTriggersMineUpdatedSubscription = graphql`
  subscription useTarvelAiTriggersMineUpdatedSubscription($tarvelId: ID!) {
    tarvelAiTriggersMineUpdated(tarvelId: $tarvelId) {
      tarvelId
      triggerId
    }
  }
`;

export const useTarvelAiTriggersSetPausedMutation = graphql`
  mutation useTarvelAiTriggersSetPausedMutation($id: ID!, $paused: Boolean!) {
    setTarvelAiTriggerPaused(id: $id, paused: $paused) {
      ...useTarvelAiTriggersFields @relay(mask: false)
    }
  }
`;

export const useTarvelAiTriggersUpdateSettingsMutation = graphql`
  mutation useTarvelAiTriggersUpdateSettingsMutation($input: UpdateTarvelAiTriggerDefinitionInput!) {
    updateTarvelAiTriggerDefinition(input: $input) {
      status
      message
      trigger {
        ...useTarvelAiTriggersFields @relay(mask: false)
      }
    }
  }
`;

export const useTarvelAiTriggersDeleteMutation = graphql`
  mutation useTarvelAiTriggersDeleteMutation($id: ID!) {
    deleteTarvelAiTrigger(id: $id) {
      id
    }
  }
`;
