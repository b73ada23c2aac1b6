// Thread cards as the service keeps them: seeded per tarvel through the
// control API (`POST thread-cards`), answered for exactly the roots a
// request names, in its order. A seeded fixture for the operation still
// wins, as everywhere in the stand-in.
import type { IncomingMessage, ServerResponse } from 'node:http';
import { execute, Kind, parse, type ExecutionResult, type OperationDefinitionNode } from 'graphql';
import type { Standin } from './service.ts';

const FIELD = 'tarvelThreadCards';

interface SeededCard {
  rootMessageId: string;
  cardMetadata: Record<string, unknown> | null;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export class ThreadCardModel {
  private byTarvel = new Map<string, Map<string, SeededCard>>();

  reset(): void {
    this.byTarvel.clear();
  }

  seeded(): boolean {
    return this.byTarvel.size > 0;
  }

  // `{tarvelId, cards: [{rootMessageId, cardMetadata}]}`: adds or replaces
  // those cards of the tarvel. Answers the first problem, and then seeds nothing.
  seed(body: unknown): string | undefined {
    if (!isRecord(body) || typeof body.tarvelId !== 'string' || body.tarvelId === '') return 'tarvelId must be a text';
    if (!Array.isArray(body.cards)) return 'cards must be a list';
    const cards: SeededCard[] = [];
    for (const [i, card] of body.cards.entries()) {
      if (!isRecord(card) || typeof card.rootMessageId !== 'string' || card.rootMessageId === '') return `cards[${i}].rootMessageId must be a text`;
      if (card.cardMetadata !== undefined && card.cardMetadata !== null && !isRecord(card.cardMetadata)) return `cards[${i}].cardMetadata must be an object`;
      cards.push({ rootMessageId: card.rootMessageId, cardMetadata: (card.cardMetadata as Record<string, unknown> | undefined) ?? null });
    }
    const map = this.byTarvel.get(body.tarvelId) ?? new Map<string, SeededCard>();
    for (const card of cards) map.set(card.rootMessageId, card);
    this.byTarvel.set(body.tarvelId, map);
    return undefined;
  }

  cards(args: { tarvelId?: unknown; rootMessageIds?: unknown }): SeededCard[] {
    const map = typeof args.tarvelId === 'string' ? this.byTarvel.get(args.tarvelId) : undefined;
    const roots = Array.isArray(args.rootMessageIds) ? args.rootMessageIds : [];
    return roots.map((root) => (typeof root === 'string' ? map?.get(root) : undefined)).filter((c): c is SeededCard => c !== undefined);
  }
}

function asksOnlyForCards(query: unknown, operationName: string | undefined): boolean {
  if (typeof query !== 'string') return false;
  try {
    const operations = parse(query).definitions.filter((d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION);
    const operation = operationName === undefined ? operations[0] : operations.find((o) => o.name?.value === operationName);
    if (!operation || operation.operation !== 'query') return false;
    const fields = operation.selectionSet.selections;
    return fields.length > 0 && fields.every((f) => f.kind === Kind.FIELD && f.name.value === FIELD);
  } catch {
    return false;
  }
}

function isUnknownOperation(body: unknown): boolean {
  const errors = isRecord(body) && Array.isArray(body.errors) ? body.errors : [];
  return errors.some((e) => isRecord(e) && isRecord(e.extensions) && e.extensions.code === 'UNKNOWN_OPERATION');
}

function readBody(req: IncomingMessage): Promise<string> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    req.on('data', (c: Buffer) => chunks.push(c));
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

type Control = (req: IncomingMessage, res: ServerResponse, route: string) => Promise<void>;

// Called once by the stand-in's constructor: adds the control route and
// answers the cards query from the model when no fixture was seeded for it.
export function installThreadCards(standin: Standin): ThreadCardModel {
  const model = new ThreadCardModel();
  const host = standin as unknown as { control: Control };
  const control = host.control.bind(standin);
  host.control = async (req, res, route) => {
    if (route === 'thread-cards' && req.method === 'POST') {
      const reply = (status: number, body: unknown) => {
        const text = JSON.stringify(body);
        res.writeHead(status, { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(text), 'Access-Control-Allow-Origin': '*' });
        res.end(text);
      };
      let body: unknown;
      try {
        body = JSON.parse(await readBody(req));
      } catch {
        return reply(400, { ok: false, error: 'The control request body is not JSON' });
      }
      const problem = model.seed(body);
      return problem ? reply(400, { ok: false, error: problem }) : reply(200, { ok: true, value: true });
    }
    if (route === 'reset' && req.method === 'POST') model.reset();
    return control(req, res, route);
  };
  const answer = standin.answer.bind(standin);
  standin.answer = (operationName, query, variables, headers) => {
    const result = answer(operationName, query, variables, headers);
    if (!model.seeded() || !isUnknownOperation(result.body) || !asksOnlyForCards(query, operationName)) return result;
    const executed = execute({
      schema: standin.schema,
      document: parse(query as string),
      rootValue: { [FIELD]: (args: Record<string, unknown>) => model.cards(args) },
      variableValues: variables,
      operationName,
    }) as ExecutionResult;
    if (executed.errors && executed.errors.length > 0) {
      return { status: 500, body: { errors: executed.errors.map((e) => ({ message: 'Seeded thread cards do not fit the schema: ' + e.message })) } };
    }
    return { status: 200, body: { data: executed.data } };
  };
  return model;
}
