// The shapes of the set-up intent's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as checklist from './graphql/tarvelSetupChecklistOperations.ts';
import * as items from './graphql/useSetupSessionItems.ts';
import * as intent from './graphql/useViewerSetupIntent.ts';

const node = (n: unknown) => n as ConcreteRequest;

const INTENT =
  'id tarvelId status stage tool os codeExpiresAt connectedAt connectedTool connectedHost aiWorking intentSaved firstJob role knownProjects { title detail from work } questionOptions linkedWorkstreamId questionText reportSummaries startedAt completedAt';

export const SETUP_INTENT_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(intent.useViewerSetupIntentQuery), `viewerSetupIntent { ${INTENT} }`],
  [node(intent.useViewerSetupIntentChooseAppMutation), `($tarvelId: ID!, $tool: String!, $os: String) chooseViewerSetupIntentApp(tarvelId, tool, os) { ${INTENT} }`],
  [node(intent.useViewerSetupIntentChooseFirstJobMutation), `($intentId: ID!, $firstJob: String!) chooseViewerSetupIntentFirstJob(intentId, firstJob) { ${INTENT} }`],
  [node(intent.useViewerSetupIntentMintCodeMutation), `($intentId: ID!) mintViewerSetupIntentCode(intentId) { code expiresAt intent { ${INTENT} } }`],
  [node(intent.useViewerSetupIntentAbandonMutation), `($intentId: ID!) abandonViewerSetupIntent(intentId) { ${INTENT} }`],
  [node(intent.useViewerSetupIntentAiConnectionAddedSubscription), `($intentId: ID!) viewerSetupIntentAiConnectionAdded(intentId) { tool host surface occurredAt }`],
  [node(items.useSetupSessionItemsQuery), `($intentId: ID!) setupSessionItems(intentId) { id kind title url createdAt }`],
  [node(checklist.tarvelSetupChecklistOperationsQuery), `($tarvelId: ID!) tarvelSetupChecklist(tarvelId) { tarvelId tarvelName setupComplete templateProgress { style title complete checks { id label status howTo } } }`],
];
