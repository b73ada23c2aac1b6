// The Your AI pane's documents: a tarvel's runs with the viewer's computers,
// one run's details and changes, and the run actions. Every action answers
// the run as it now stands, so the pane can put it into its list at once.
import { graphql } from 'relay-runtime';

export const useAgentPaneRunFields = graphql`
  fragment useAgentPaneRunFields on AgentPaneRun {
    id
    tarvelId
    installationKey
    tool
    folderKey
    goal
    origin
    status
    queuedReason
    workstreamId
    instructionSeq
    acknowledgedAt
    finishedAt
    turnCount
    errorCode
    errorMessage
    createdAt
    updatedAt
    sessionRecorded
    questions {
      ...useAgentPaneQuestionFields @relay(mask: false)
    }
  }
`;

export const useAgentPaneQuestionFields = graphql`
  fragment useAgentPaneQuestionFields on AgentPaneQuestion {
    id
    runId
    kind
    text
    detail
    options {
      id
      label
      hint
      recommended
    }
    allowOther
    permissionTool
    status
    answerOptionId
    answerText
  }
`;

export const useAgentPaneEventFields = graphql`
  fragment useAgentPaneEventFields on AgentPaneRunEvent {
    seq
    kind
    text
    toolName
    target
    ok
    summary
  }
`;

export const useAgentPaneQuery = graphql`
  query useAgentPaneQuery($tarvelId: ID!, $first: Int!) {
    agentPaneRuns(tarvelId: $tarvelId, first: $first) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
    viewerCliInstallations {
      id
      displayName
      platform
      lastSeenAt
      container
      delegationService {
        installationKey
        live
        toolStates {
          tool
          state
          version
          reason
        }
      }
      folders {
        folderKey
        displayName
        tarvelId
        statusIssue
        protectedLocation
        broken
      }
    }
    agentPaneRecordedSessions(tarvelId: $tarvelId) {
      id
      workstreamId
      title
      tool
      computer
      live
      waitingQuestion
      updatedAt
      mine
    }
  }
`;

export const useAgentPaneRunDetailQuery = graphql`
  query useAgentPaneRunDetailQuery($runId: ID!, $afterSeq: Int!, $first: Int!) {
    agentPaneRunDetail(runId: $runId, afterSeq: $afterSeq, first: $first) {
      run {
        ...useAgentPaneRunFields @relay(mask: false)
      }
      events {
        ...useAgentPaneEventFields @relay(mask: false)
      }
      questions {
        ...useAgentPaneQuestionFields @relay(mask: false)
      }
    }
  }
`;

export const useAgentPaneSessionRunQuery = graphql`
  query useAgentPaneSessionRunQuery($id: ID!) {
    agentPaneRun(id: $id) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
  }
`;

export const useAgentPaneRunChangedSubscription = graphql`
  subscription useAgentPaneRunChangedSubscription($runId: ID!) {
    agentPaneRunChanged(runId: $runId) {
      run {
        ...useAgentPaneRunFields @relay(mask: false)
      }
      events {
        ...useAgentPaneEventFields @relay(mask: false)
      }
      questions {
        ...useAgentPaneQuestionFields @relay(mask: false)
      }
    }
  }
`;

export const useAgentPaneStartMutation = graphql`
  mutation useAgentPaneStartMutation($input: AgentPaneStartInput!) {
    startAgentPaneRun(input: $input) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
  }
`;

export const useAgentPaneAnswerMutation = graphql`
  mutation useAgentPaneAnswerMutation($questionId: ID!, $optionId: ID, $text: String) {
    answerAgentPaneQuestion(questionId: $questionId, optionId: $optionId, text: $text) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
  }
`;

export const useAgentPaneStopMutation = graphql`
  mutation useAgentPaneStopMutation($id: ID!) {
    stopAgentPaneRun(id: $id) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
  }
`;

export const useAgentPaneResumeMutation = graphql`
  mutation useAgentPaneResumeMutation($id: ID!) {
    resumeAgentPaneRun(id: $id) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
  }
`;

export const useAgentPaneRedirectMutation = graphql`
  mutation useAgentPaneRedirectMutation($id: ID!, $text: String!) {
    redirectAgentPaneRun(id: $id, text: $text) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
  }
`;

export const useAgentPaneChangeParkedFolderMutation = graphql`
  mutation useAgentPaneChangeParkedFolderMutation($runId: ID!, $folderKey: String, $instructionSeq: Int!, $requestId: String!) {
    changeAgentPaneParkedRunFolder(runId: $runId, folderKey: $folderKey, instructionSeq: $instructionSeq, requestId: $requestId) {
      ...useAgentPaneRunFields @relay(mask: false)
    }
  }
`;
