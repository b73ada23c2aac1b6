// The shapes of the Your AI runs documents (and the pane's link offer), held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as linkOffer from '../pane/useTarvelRepositoryLinkOffer.ts';
import * as pane from './useAgentPane.ts';

const node = (n: unknown) => n as ConcreteRequest;
const QUESTION = 'id runId kind text detail options { id label hint recommended } allowOther permissionTool status answerOptionId answerText';
const RUN =
  'id tarvelId installationKey tool folderKey goal origin status queuedReason workstreamId instructionSeq acknowledgedAt finishedAt ' +
  `turnCount errorCode errorMessage createdAt updatedAt sessionRecorded questions { ${QUESTION} }`;
const EVENT = 'seq kind text toolName target ok summary';
const CHANGE = `run { ${RUN} } events { ${EVENT} } questions { ${QUESTION} }`;

export const AGENT_RUNS_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(pane.useAgentPaneQuery),
    `($tarvelId: ID!, $first: Int!) agentPaneRuns(tarvelId, first) { ${RUN} } ` +
      'viewerCliInstallations { id displayName platform lastSeenAt container delegationService { installationKey live toolStates { tool state version reason } } ' +
      'folders { folderKey displayName tarvelId statusIssue protectedLocation broken } } ' +
      'agentPaneRecordedSessions(tarvelId) { id workstreamId title tool computer live waitingQuestion updatedAt mine }',
  ],
  [node(pane.useAgentPaneRunDetailQuery), `($runId: ID!, $afterSeq: Int!, $first: Int!) agentPaneRunDetail(runId, afterSeq, first) { ${CHANGE} }`],
  [node(pane.useAgentPaneSessionRunQuery), `($id: ID!) agentPaneRun(id) { ${RUN} }`],
  [node(pane.useAgentPaneRunChangedSubscription), `($runId: ID!) agentPaneRunChanged(runId) { ${CHANGE} }`],
  [node(pane.useAgentPaneStartMutation), `($input: AgentPaneStartInput!) startAgentPaneRun(input) { ${RUN} }`],
  [node(pane.useAgentPaneAnswerMutation), `($questionId: ID!, $optionId: ID, $text: String) answerAgentPaneQuestion(questionId, optionId, text) { ${RUN} }`],
  [node(pane.useAgentPaneStopMutation), `($id: ID!) stopAgentPaneRun(id) { ${RUN} }`],
  [node(pane.useAgentPaneResumeMutation), `($id: ID!) resumeAgentPaneRun(id) { ${RUN} }`],
  [node(pane.useAgentPaneRedirectMutation), `($id: ID!, $text: String!) redirectAgentPaneRun(id, text) { ${RUN} }`],
  [
    node(pane.useAgentPaneChangeParkedFolderMutation),
    `($runId: ID!, $folderKey: String, $instructionSeq: Int!, $requestId: String!) changeAgentPaneParkedRunFolder(runId, folderKey, instructionSeq, requestId) { ${RUN} }`,
  ],
  [node(linkOffer.useTarvelRepositoryLinkOfferQuery), '($tarvelId: ID!) tarvelRepositoryLinkOffer(tarvelId) { tarvelId declined }'],
  [node(linkOffer.useTarvelRepositoryLinkOfferMutation), '($tarvelId: ID!, $declined: Boolean!) setTarvelRepositoryLinkOffer(tarvelId, declined) { tarvelId declined }'],
];
