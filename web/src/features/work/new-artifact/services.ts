// The service's side of making artifacts, behind one interface that tests
// replace.
import type { Environment, GraphQLTaggedNode, MutationParameters } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { CreatedAnswer, CreatedKind } from './creation.ts';
import {
  newArtifactGraphqlCreateDatatableMutation,
  newArtifactGraphqlCreateDocumentMutation,
  newArtifactGraphqlCreatePlanMutation,
  newArtifactGraphqlCreateSkillMutation,
  newArtifactGraphqlCreateTodoListMutation,
  newArtifactGraphqlCreateWebSearchMutation,
} from './newArtifactGraphql.ts';

export interface CreateRequest {
  type: CreatedKind;
  tarvelId: string | null;
  title: string;
  requestId: string | null;
}

export interface NewArtifactServices {
  create(request: CreateRequest): Promise<CreatedAnswer>;
  startWebSearch(request: { tarvelId: string | null; query: string; clientRequestId: string }): Promise<CreatedAnswer>;
}

type Answer = Record<string, CreatedAnswer>;

async function commit(environment: Environment, mutation: GraphQLTaggedNode, field: string, input: Record<string, unknown>): Promise<CreatedAnswer> {
  const answer = await commitMutationAsync<MutationParameters & { response: Answer }>(environment, mutation, { input });
  return answer[field]!;
}

export function relayNewArtifactServices(environment: Environment): NewArtifactServices {
  return {
    create({ type, tarvelId, title, requestId }) {
      switch (type) {
        case 'document':
          return commit(environment, newArtifactGraphqlCreateDocumentMutation, 'createDocument', { tarvelId, title });
        case 'plan':
          return commit(environment, newArtifactGraphqlCreatePlanMutation, 'createPlan', { tarvelId, title });
        case 'skill':
          return commit(environment, newArtifactGraphqlCreateSkillMutation, 'createSkillDraft', { tarvelId, title });
        case 'datatable':
          return commit(environment, newArtifactGraphqlCreateDatatableMutation, 'createDatatable', { tarvelId, name: title, requestId });
        case 'todolist':
          return commit(environment, newArtifactGraphqlCreateTodoListMutation, 'createTodoList', { tarvelId, title, requestId });
      }
    },
    startWebSearch: ({ tarvelId, query, clientRequestId }) => commit(environment, newArtifactGraphqlCreateWebSearchMutation, 'createWebSearch', { tarvelId, query, clientRequestId }),
  };
}

// One creation in flight per key: a page drawn twice for one address (a
// remount, a second effect run) waits for the same answer instead of making
// a second artifact. Settled ones are forgotten, so opening the address again
// asks the service again (which answers a repeated request id itself).
const inFlight = new Map<string, Promise<CreatedAnswer>>();

export function once(key: string, start: () => Promise<CreatedAnswer>): Promise<CreatedAnswer> {
  const running = inFlight.get(key);
  if (running) return running;
  const started = start().finally(() => inFlight.delete(key));
  inFlight.set(key, started);
  return started;
}
