// New artifacts as the service makes them: documents, plans, skill drafts,
// tables, todo lists and web searches at once, and empty App, adapter and
// function shells. A request id that was seen before answers what it made
// then, so a repeated request makes nothing new.
import { GraphQLError } from 'graphql';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;

const FIELDS: Readonly<Record<string, [field: string, kind: string]>> = {
  newArtifactGraphqlCreateDocumentMutation: ['createDocument', 'document'],
  newArtifactGraphqlCreatePlanMutation: ['createPlan', 'plan'],
  newArtifactGraphqlCreateSkillMutation: ['createSkillDraft', 'skill'],
  newArtifactGraphqlCreateDatatableMutation: ['createDatatable', 'datatable'],
  newArtifactGraphqlCreateTodoListMutation: ['createTodoList', 'todolist'],
  newArtifactGraphqlCreateWebSearchMutation: ['createWebSearch', 'web_search'],
  artifactShellCreationCreateMutation: ['createArtifactShell', 'shell'],
};

const PREFIX: Readonly<Record<string, string>> = {
  document: 'doc_',
  plan: 'plan_',
  skill: 'skill_',
  datatable: 'dt_',
  todolist: 'tdl_',
  web_search: 'rsh_',
  app: 'app_',
  adapter: 'adp_',
  function: 'fn_',
};

export interface CreatedArtifact {
  id: string;
  kind: string;
  tarvelId: string;
  title: string;
  requestId: string | null;
}

const refusal = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

export class NewArtifactModel implements StandinModel {
  private created: CreatedArtifact[] = [];
  private nextId = 1;
  private failNext = 0;

  // `tarvelName` finds a tarvel's name in addresses by its id.
  constructor(private readonly tarvelName: (tarvelId: string) => string | null) {}

  reset(): void {
    this.created = [];
    this.nextId = 1;
    this.failNext = 0;
  }

  private tarvelOf(tarvelId: unknown): { id: string; name: string } {
    const id = typeof tarvelId === 'string' ? tarvelId : '';
    const name = id === '' ? null : this.tarvelName(id);
    if (!name) throw refusal(id === '' ? 'Choose a Tarvel first.' : 'No Tarvel ' + id, 'NOT_FOUND');
    return { id, name };
  }

  private make(kind: string, tarvelId: string, title: string, requestId: string | null): CreatedArtifact {
    if (requestId) {
      const again = this.created.find((c) => c.requestId === requestId && c.kind === kind);
      if (again) return again;
    }
    if (this.failNext > 0) {
      this.failNext--;
      throw refusal('The service could not make it just now.', 'UNAVAILABLE');
    }
    const made = { id: PREFIX[kind] + 'new_' + this.nextId++, kind, tarvelId, title, requestId };
    this.created.push(made);
    return made;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    const entry = operationName ? FIELDS[operationName] : undefined;
    if (!entry) return undefined;
    const [field, kind] = entry;
    if (kind === 'shell') {
      return {
        [field]: ({ input }: { input: { kind: string; tarvelId?: string | null } }) => {
          if (!['app', 'adapter', 'function'].includes(input.kind)) throw refusal('No empty ' + input.kind + ' can be made', 'INVALID_KIND');
          const tarvel = this.tarvelOf(input.tarvelId);
          const made = this.make(input.kind, tarvel.id, '', null);
          return { artifactId: made.id, kind: made.kind, tarvel };
        },
      };
    }
    return {
      [field]: ({ input }: { input: Json }) => {
        const tarvel = this.tarvelOf(input.tarvelId);
        const title = String(input.title ?? input.name ?? input.query ?? '');
        const requestId = typeof input.requestId === 'string' ? input.requestId : typeof input.clientRequestId === 'string' ? input.clientRequestId : null;
        const made = this.make(kind, tarvel.id, title, requestId);
        const answer: Json = { id: made.id, tarvelId: tarvel.id, tarvelName: tarvel.name };
        if (kind === 'skill') answer.canonicalPath = '/tarvels/' + encodeURIComponent(tarvel.name) + '/artifacts/' + encodeURIComponent(made.id);
        return answer;
      },
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET new-artifacts/created':
        return { ok: true, value: this.created };
      case 'POST new-artifacts/fail': {
        const count = body.count ?? 1;
        if (!Number.isInteger(count) || (count as number) < 0) return { ok: false, error: 'count must be a whole number' };
        this.failNext = count as number;
        return { ok: true, value: this.failNext };
      }
      default:
        return undefined;
    }
  }
}
