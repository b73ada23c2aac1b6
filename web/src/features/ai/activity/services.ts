// The AI sessions' calls to the service over the window's record store.
// Answers are plain read-only values; screens read them through the model's
// types. A mutation answered with errors fails with the first error's own
// message, anything else with the operation's own fallback sentence.
import { type Environment, type GraphQLTaggedNode, type MutationParameters, type OperationType } from 'relay-runtime';
import { commitMutationAsync, fetchQueryAsync, getDesktopAccessToken, getGraphQLApiUrl, MutationFailure, MUTATION_FALLBACK_MESSAGE } from '@data/transport/index.ts';
import type { IndexWorkstream } from './list-items.ts';
import type { DaySummaryAnswer } from './day.ts';
import type { FeedItem } from './feed.ts';
import { transcriptFileName, transcriptRequest, type SessionEventsPage } from './sessions.ts';
import * as day from './tarvelTypeHomeOperations.ts';
import * as ops from './workstreamIndex.ts';
import type { workstreamIndexDetailQuery as DetailQuery } from './__generated__/workstreamIndexDetailQuery.graphql.ts';
import type { tarvelTypeHomeOperationsWorkstreamDayQuery as DayQuery } from './__generated__/tarvelTypeHomeOperationsWorkstreamDayQuery.graphql.ts';
import type { workstreamIndexPreviewWorkstreamMoveMutation as PreviewMutation } from './__generated__/workstreamIndexPreviewWorkstreamMoveMutation.graphql.ts';

export type WorkstreamDetail = NonNullable<DetailQuery['response']['workstream']>;
export type WorkstreamDay = NonNullable<DayQuery['response']['tarvelWorkstreamDay']>;
export type MovePreview = NonNullable<PreviewMutation['response']['previewWorkstreamMove']>;

export interface CollectionItem {
  item: FeedItem;
  sourceWorkstream: { id: string; name: string | null; isOpen: boolean | null };
}

export const FAILED_PREVIEW_MOVE = 'Failed to preview AI session move.';
export const FAILED_MOVE = 'Failed to move AI session.';
export const FAILED_CREATE_DOCUMENT = 'Failed to create document.';
export const FAILED_RETRO = 'Failed to generate Retro.';
export const MOVE_WITHOUT_ROUTE = 'The move completed without a destination Tarvel route.';
export const DOCUMENT_WITHOUT_ROUTE = 'The document was created without a Tarvel route.';
export const EVENTS_UNAVAILABLE = 'Session events are unavailable.';
export const FAILED_TRANSCRIPT = 'Could not download the transcript.';
export const EVENTS_PAGE_SIZE = 200;
export const FAILED_AGENT_MESSAGE = 'Failed to message AI session agent';

export interface MoveRequest {
  workstreamId: string;
  destinationTarvelId: string;
  expectedTarvelId: string;
  expectedTarvelRevision: number | null;
}

export interface AiActivityServices {
  list(tarvelId: string, search: string): Promise<IndexWorkstream[]>;
  detail(id: string): Promise<WorkstreamDetail | null>;
  collection(tarvelId: string, search: string, workstreamClasses: string[] | null): Promise<CollectionItem[]>;
  rename(id: string, name: string): Promise<void>;
  setGoal(id: string, goal: string): Promise<void>;
  setUnpinned(workstreamId: string, kinds: string[]): Promise<void>;
  answerQuestion(questionId: string, answerText: string): Promise<void>;
  previewMove(workstreamId: string, destinationTarvelId: string): Promise<MovePreview>;
  move(request: MoveRequest, preview: MovePreview): Promise<{ slug: string }>;
  markRead(workstreamId: string): Promise<void>;
  generateRetro(workstreamId: string): Promise<void>;
  setInstructions(workstreamId: string, planContent: string): Promise<void>;
  sendAgentMessage(workstreamId: string, content: string): Promise<void>;
  clearAgentMessages(workstreamId: string): Promise<void>;
  // The new document's id and the slug of the tarvel it lives in.
  createDocument(input: { workstreamId: string; title: string; content: string; requestId: string }): Promise<{ documentId: string; tarvelSlug: string }>;
  day(tarvelId: string, date: string | null): Promise<WorkstreamDay | null>;
  requestDaySummary(tarvelId: string, date: string, retry: boolean): Promise<DaySummaryAnswer>;
  // The page of a recorded session's events before `before` (the newest without one).
  sessionEvents(recordId: string, before: string | null): Promise<SessionEventsPage>;
  // Fetches the transcript and hands it to the browser's downloads.
  downloadTranscript(recordId: string, address: string): Promise<void>;
}

// Long enough for the browser to take the file.
const TRANSCRIPT_URL_LIFETIME_MS = 60_000;

async function downloadTranscript(recordId: string, address: string): Promise<void> {
  const token = await getDesktopAccessToken().catch(() => null);
  const request = transcriptRequest(address, token, getGraphQLApiUrl());
  if (!request) throw new Error(FAILED_TRANSCRIPT);
  const response = await fetch(request.url, request.init);
  if (!response.ok) throw new Error(FAILED_TRANSCRIPT);
  const blob = await response.blob();
  const url = URL.createObjectURL(blob);
  const link = document.createElement('a');
  link.href = url;
  link.download = transcriptFileName(recordId, response.headers.get('content-type') ?? blob.type);
  link.rel = 'noopener';
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), TRANSCRIPT_URL_LIFETIME_MS);
}

const plain = <T,>(value: unknown): T => value as T;

// The first error's message when the service gave one, else the fallback.
async function mutate<T extends MutationParameters>(environment: Environment, node: GraphQLTaggedNode, variables: T['variables'], fallback: string): Promise<T['response']> {
  try {
    return await commitMutationAsync<T>(environment, node, variables);
  } catch (error) {
    throw new Error(mutationMessage(error, fallback), { cause: error });
  }
}

// A failure the service answered with GraphQL errors speaks for itself; a
// failure on the way (no answer, a broken one) reads as the fallback.
export function mutationMessage(error: unknown, fallback: string): string {
  if (!(error instanceof MutationFailure) || error.message === MUTATION_FALLBACK_MESSAGE || error.message === '') return fallback;
  const cause = error.cause as { graphQLErrors?: unknown } | undefined;
  const answered = cause === undefined || (Array.isArray(cause?.graphQLErrors) && cause.graphQLErrors.length > 0);
  return answered ? error.message : fallback;
}

const query = <Q extends OperationType>(environment: Environment, node: GraphQLTaggedNode, variables: Q['variables']) => fetchQueryAsync<Q>(environment, node, variables);

export function relayAiActivityServices(environment: Environment): AiActivityServices {
  return {
    list: async (tarvelId, search) => {
      const data = await query<OperationType>(environment, ops.workstreamIndexQuery, { tarvelId, isOpen: null, lane: null, search: search === '' ? null : search, workstreamClasses: null });
      return plain<IndexWorkstream[]>((data as { workstreams?: unknown }).workstreams ?? []);
    },
    collection: async (tarvelId, search, workstreamClasses) => {
      const data = (await query<OperationType>(environment, ops.workstreamIndexCollectionQuery, { tarvelId, isOpen: null, search: search === '' ? null : search, workstreamClasses })) as {
        workstreamCollection?: { feedItems?: unknown } | null;
      };
      return plain<CollectionItem[]>(data.workstreamCollection?.feedItems ?? []);
    },
    detail: async (id) => plain<WorkstreamDetail | null>((await query<DetailQuery>(environment, ops.workstreamIndexDetailQuery, { id })).workstream ?? null),
    rename: async (id, name) => void (await mutate(environment, ops.workstreamIndexUpdateWorkstreamMutation, { id, input: { name } }, 'Couldn’t rename this AI task')),
    setGoal: async (id, goal) => void (await mutate(environment, ops.workstreamIndexUpdateWorkstreamMutation, { id, input: { goal } }, 'Couldn’t update the goal')),
    setUnpinned: async (workstreamId, kinds) =>
      void (await mutate(environment, ops.workstreamIndexUpdateWorkstreamFeedPreferencesMutation, { input: { workstreamId, unpinnedPinnedKinds: kinds } }, 'Couldn’t update the pinned blocks')),
    answerQuestion: async (questionId, answerText) => void (await mutate(environment, ops.workstreamIndexAnswerQuestionMutation, { questionId, answerText }, 'Couldn’t answer the question')),
    previewMove: async (workstreamId, destinationTarvelId) => {
      const data = await mutate<PreviewMutation>(environment, ops.workstreamIndexPreviewWorkstreamMoveMutation, { input: { workstreamId, destinationTarvelId } }, FAILED_PREVIEW_MOVE);
      if (!data.previewWorkstreamMove) throw new Error(FAILED_PREVIEW_MOVE);
      return plain<MovePreview>(data.previewWorkstreamMove);
    },
    move: async (request, preview) => {
      const data = (await mutate(
        environment,
        ops.workstreamIndexMoveWorkstreamMutation,
        {
          input: {
            ...request,
            audienceVersionToken: preview.audienceVersionToken,
            exposureConfirmation: preview.requiresExposureConfirmation ? preview.destinationTarvelName : null,
          },
        },
        FAILED_MOVE,
      )) as { moveWorkstream?: { destinationTarvelSlug?: string | null } | null };
      if (!data.moveWorkstream) throw new Error(FAILED_MOVE);
      const slug = data.moveWorkstream.destinationTarvelSlug;
      if (!slug) throw new Error(MOVE_WITHOUT_ROUTE);
      return { slug };
    },
    generateRetro: async (workstreamId) => void (await mutate(environment, ops.workstreamIndexGenerateWorkstreamRetroNowMutation, { workstreamId }, FAILED_RETRO)),
    setInstructions: async (workstreamId, planContent) =>
      void (await mutate(environment, ops.workstreamIndexSetWorkstreamPlanMutation, { input: { workstreamId, planContent } }, 'Couldn’t save the instructions')),
    sendAgentMessage: async (workstreamId, content) => void (await mutate(environment, ops.workstreamIndexSendAgentMessageMutation, { input: { workstreamId, content } }, FAILED_AGENT_MESSAGE)),
    clearAgentMessages: async (workstreamId) => void (await mutate(environment, ops.workstreamIndexClearWorkstreamAgentMessagesMutation, { workstreamId }, FAILED_AGENT_MESSAGE)),
    createDocument: async (input) => {
      const data = (await mutate(environment, ops.workstreamIndexCreateWorkstreamDocumentMutation, { input }, FAILED_CREATE_DOCUMENT)) as {
        createWorkstreamDocument?: { documentId: string; tarvelSlug?: string | null } | null;
      };
      const created = data.createWorkstreamDocument;
      if (!created) throw new Error(FAILED_CREATE_DOCUMENT);
      if (!created.tarvelSlug) throw new Error(DOCUMENT_WITHOUT_ROUTE);
      return { documentId: created.documentId, tarvelSlug: created.tarvelSlug };
    },
    markRead: async (workstreamId) => void (await mutate(environment, ops.workstreamIndexMarkActivityReadMutation, { sourceId: workstreamId }, 'Couldn’t mark this AI session read')),
    day: async (tarvelId, date) => plain<WorkstreamDay | null>((await query<DayQuery>(environment, day.tarvelTypeHomeOperationsWorkstreamDayQuery, { tarvelId, date })).tarvelWorkstreamDay ?? null),
    sessionEvents: async (recordId, before) => {
      let data: { aiSessionRecord?: { events?: { nodes?: unknown; pageInfo?: { hasPreviousPage?: boolean; startCursor?: string | null } } | null } | null };
      try {
        data = (await query<OperationType>(environment, ops.workstreamIndexAiSessionEventsPageQuery, { id: recordId, before, after: null, first: null, last: EVENTS_PAGE_SIZE })) as typeof data;
      } catch (error) {
        throw new Error(EVENTS_UNAVAILABLE, { cause: error });
      }
      const events = data.aiSessionRecord?.events;
      if (!events) throw new Error(EVENTS_UNAVAILABLE);
      return { nodes: plain<SessionEventsPage['nodes']>(events.nodes ?? []), hasPreviousPage: events.pageInfo?.hasPreviousPage === true, startCursor: events.pageInfo?.startCursor ?? null };
    },
    downloadTranscript,
    requestDaySummary: async (tarvelId, date, retry) => {
      const data = (await mutate(environment, day.tarvelTypeHomeOperationsRequestWorkstreamDaySummaryMutation, { tarvelId, date, retry }, 'The summary could not be prepared. Try again.')) as {
        requestTarvelWorkstreamDaySummary?: DaySummaryAnswer | null;
      };
      if (!data.requestTarvelWorkstreamDaySummary) throw new Error('No answer');
      return data.requestTarvelWorkstreamDaySummary;
    },
  };
}
