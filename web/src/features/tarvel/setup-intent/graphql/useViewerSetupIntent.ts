// The viewer's set-up intent (one at a time, for one tarvel): read, choosing the app and the
// first job, one-time codes, giving up, and the AI connecting.
import { graphql } from 'relay-runtime';

export const useViewerSetupIntentQuery = graphql`
  query useViewerSetupIntentQuery {
    viewerSetupIntent {
      ...useViewerSetupIntentFields @relay(mask: false)
    }
  }
`;

graphql`
  fragment useViewerSetupIntentFields on ViewerSetupIntent {
    id
    tarvelId
    status
    stage
    tool
    os
    codeExpiresAt
    connectedAt
    connectedTool
    connectedHost
    aiWorking
    intentSaved
    firstJob
    role
    knownProjects {
      title
      detail
      from
      work
    }
    questionOptions
    linkedWorkstreamId
    questionText
    reportSummaries
    startedAt
    completedAt
  }
`;

export const useViewerSetupIntentChooseAppMutation = graphql`
  mutation useViewerSetupIntentChooseAppMutation($tarvelId: ID!, $tool: String!, $os: String) {
    chooseViewerSetupIntentApp(tarvelId: $tarvelId, tool: $tool, os: $os) {
      ...useViewerSetupIntentFields @relay(mask: false)
    }
  }
`;

export const useViewerSetupIntentChooseFirstJobMutation = graphql`
  mutation useViewerSetupIntentChooseFirstJobMutation($intentId: ID!, $firstJob: String!) {
    chooseViewerSetupIntentFirstJob(intentId: $intentId, firstJob: $firstJob) {
      ...useViewerSetupIntentFields @relay(mask: false)
    }
  }
`;

export const useViewerSetupIntentMintCodeMutation = graphql`
  mutation useViewerSetupIntentMintCodeMutation($intentId: ID!) {
    mintViewerSetupIntentCode(intentId: $intentId) {
      code
      expiresAt
      intent {
        ...useViewerSetupIntentFields @relay(mask: false)
      }
    }
  }
`;

export const useViewerSetupIntentAbandonMutation = graphql`
  mutation useViewerSetupIntentAbandonMutation($intentId: ID!) {
    abandonViewerSetupIntent(intentId: $intentId) {
      ...useViewerSetupIntentFields @relay(mask: false)
    }
  }
`;

export const useViewerSetupIntentAiConnectionAddedSubscription = graphql`
  subscription useViewerSetupIntentAiConnectionAddedSubscription($intentId: ID!) {
    viewerSetupIntentAiConnectionAdded(intentId: $intentId) {
      tool
      host
      surface
      occurredAt
    }
  }
`;
