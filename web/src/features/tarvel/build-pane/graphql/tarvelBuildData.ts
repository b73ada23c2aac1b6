// What the build pane's sections read: the pages and bar, the record types
// with their syncs, the admins (for the lock screen), and the decision queues.
import { graphql } from 'relay-runtime';

export const tarvelBuildDataQuery = graphql`
  query tarvelBuildDataQuery($tarvelId: ID!) {
    tarvelBuildData(tarvelId: $tarvelId) {
      ...tarvelBuildDataFields @relay(mask: false)
    }
  }
`;

export const tarvelBuildDataFields = graphql`
  fragment tarvelBuildDataFields on TarvelBuildData {
    tarvelId
    bar
    builtInPages {
      key
      title
      alwaysInBar
      reachableFrom
    }
    pages {
      ...tarvelBuildDataPageFields @relay(mask: false)
    }
    recordTypes {
      ...tarvelBuildDataRecordTypeFields @relay(mask: false)
    }
    admins {
      id
      displayName
      avatarUrl
    }
    guideSources {
      connections {
        kind
        names
      }
      dataAdapters
      tools
    }
  }
`;

export const tarvelBuildDataPageFields = graphql`
  fragment tarvelBuildDataPageFields on TarvelBuildPage {
    id
    slug
    title
    icon
    published
    draft {
      id
      version
      authorName
      outOfDate
      problemCount
    }
    waitingActions {
      id
      label
      reason
    }
  }
`;

export const tarvelBuildDataRecordTypeFields = graphql`
  fragment tarvelBuildDataRecordTypeFields on TarvelRecordType {
    id
    name
    fieldCount
    storedIn {
      id
      name
    }
    shownOn
    keptBy
    keeperName
    viewPageId
    sync {
      id
      adapterId
      adapterName
      needsSecret
      consecutiveFailures
      lastFailedAt
      lastError
      overdue
      everyMinutes
    }
  }
`;

export const tarvelBuildDataDecisionQueuesQuery = graphql`
  query tarvelBuildDataDecisionQueuesQuery($tarvelId: ID!) {
    tarvelDecisionQueues(tarvelId: $tarvelId) {
      id
      name
      openCount
      deciders
      deciderNames
      raisers {
        kind
        name
      }
      reopenable
      closesAfterHours
      quiet
      reasonPolicy
    }
  }
`;
