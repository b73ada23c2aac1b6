// A tarvel's chat as the service answers it: history pages, sending (the answer is built from the request and also
// arrives as a lane row), and read marks, over the message store that the
// threads and reactions share. Tests can hold one call of an operation
// until they release it (with its answer or an error), and can seed answers
// that apply only to calls whose variables match.
import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { compareMessages as compare, type Message, type TarvelMessageStore } from './tarvel-messages.ts';

type Json = Record<string, unknown>;

const OPERATIONS: Record<string, string> = {
  tarvelSlugDataOperationsTarvelMessagesPageQuery: 'tarvelMessagesPage',
  tarvelSlugDataOperationsCreateTarvelMessageMutation: 'sendTarvelMessage',
  tarvelSlugDataOperationsMarkActivityReadMutation: 'markActivityRead',
};

interface Held {
  operationName: string;
  variables: Json;
  answer: () => unknown;
  resolve: (value: unknown) => void;
  reject: (error: Error) => void;
}

interface ScriptedAnswer {
  operationName: string;
  variables: Json;
  data?: unknown;
  error?: string;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

// Every listed variable equals the call's (compared as JSON).
function matches(wanted: Json, actual: Json): boolean {
  return Object.entries(wanted).every(([key, value]) => JSON.stringify(actual[key] ?? null) === JSON.stringify(value));
}

export class TarvelChatModel implements StandinModel {
  private viewer: Json = { id: 'user_standin', displayName: 'Stand-in user' };
  private holds = new Map<string, number>();
  private held: Held[] = [];
  private answers: ScriptedAnswer[] = [];
  private counter = 0;

  constructor(private readonly messages: TarvelMessageStore) {}

  reset(): void {
    this.viewer = { id: 'user_standin', displayName: 'Stand-in user' };
    for (const call of this.held) call.reject(new Error('The stand-in was reset'));
    this.holds.clear();
    this.held = [];
    this.answers = [];
    this.counter = 0;
  }

  // Who the service takes the caller for (threads name them on what they change).
  currentViewer(): Json {
    return this.viewer;
  }

  rootFor(operationName: string | undefined): Json | undefined {
    const field = operationName ? OPERATIONS[operationName] : undefined;
    if (!operationName || !field) return undefined;
    return { [field]: (args: Json) => this.call(operationName, args) };
  }

  private call(operationName: string, variables: Json): unknown {
    const scripted = this.answers.find((a) => a.operationName === operationName && matches(a.variables, variables));
    const answer = () => {
      if (scripted?.error !== undefined) throw new Error(scripted.error);
      if (scripted) return scripted.data;
      return this.compute(operationName, variables);
    };
    const holds = this.holds.get(operationName) ?? 0;
    if (holds <= 0) return answer();
    if (holds === 1) this.holds.delete(operationName);
    else this.holds.set(operationName, holds - 1);
    return new Promise((resolve, reject) => this.held.push({ operationName, variables, answer, resolve, reject }));
  }

  private compute(operationName: string, variables: Json): unknown {
    switch (operationName) {
      case 'tarvelSlugDataOperationsTarvelMessagesPageQuery':
        return this.page(variables);
      case 'tarvelSlugDataOperationsCreateTarvelMessageMutation':
        return this.create(variables.input);
      case 'tarvelSlugDataOperationsMarkActivityReadMutation':
        return true;
      default:
        return null;
    }
  }

  private page(variables: Json): Json {
    const limit = typeof variables.limit === 'number' && variables.limit > 0 ? variables.limit : 50;
    const before = isRecord(variables.before) ? variables.before : null;
    const types = Array.isArray(variables.types) ? new Set(variables.types.map((t) => String(t).toUpperCase())) : null;
    const older = this.messages
      .inTarvel(text(variables.tarvelId))
      .filter((m) => !m.parentMessageId)
      .filter((m) => !types || types.has(text(m.type).toUpperCase()))
      .filter((m) => !before || compare(m, before) < 0);
    const messages = older.slice(Math.max(0, older.length - limit));
    return { messages, hasMore: older.length > messages.length };
  }

  private create(input: unknown): Json | null {
    if (!isRecord(input) || text(input.tarvelId) === '' || !isRecord(input.payload)) return null;
    this.counter += 1;
    // The sender named in the payload, else the stand-in's viewer.
    const payload = input.payload;
    const actor = text(payload.authorUserId) !== '' ? { id: payload.authorUserId, displayName: payload.authorDisplayName ?? null } : this.viewer;
    const parentMessageId = text(input.parentMessageId) || null;
    const message: Message = {
      id: 'tmsg_standin_' + this.counter,
      clientMessageId: input.clientMessageId,
      type: 'user_message',
      payload: input.payload,
      createdAt: new Date().toISOString(),
      actorUserId: actor.id,
      actor,
      workstreamId: input.workstreamId ?? null,
      parentMessageId,
      replyCount: 0,
      attachments: [],
      reactions: [],
    };
    this.messages.put(text(input.tarvelId), [message]);
    if (parentMessageId) this.messages.countReply(parentMessageId, 1);
    return message;
  }

  // Control routes under "tarvel-chat/".
  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST tarvel-chat/viewer': {
        if (!isRecord(body.viewer) || text(body.viewer.id) === '') return { ok: false, error: 'viewer must be an object with an id' };
        this.viewer = body.viewer;
        return { ok: true, value: true };
      }
      case 'POST tarvel-chat/messages': {
        const tarvelId = text(body.tarvelId);
        if (tarvelId === '') return { ok: false, error: 'tarvelId must be a text' };
        if (!Array.isArray(body.messages)) return { ok: false, error: 'messages must be a list' };
        for (const [i, m] of body.messages.entries()) {
          if (!isRecord(m) || text(m.id) === '' || !Number.isFinite(Date.parse(text(m.createdAt)))) return { ok: false, error: `messages[${i}] needs an id and an ISO createdAt` };
        }
        // `lane: false` keeps them out of the recent window: history only.
        this.messages.put(tarvelId, (body.messages as Json[]).map((m) => ({ type: 'user_message', ...m }) as Message), body.lane !== false);
        return { ok: true, value: body.messages.length };
      }
      case 'POST tarvel-chat/hold': {
        const operationName = text(body.operationName);
        if (!OPERATIONS[operationName]) return { ok: false, error: 'operationName must be one of ' + Object.keys(OPERATIONS).join(', ') };
        const times = typeof body.times === 'number' && body.times > 0 ? body.times : 1;
        this.holds.set(operationName, (this.holds.get(operationName) ?? 0) + times);
        return { ok: true, value: true };
      }
      case 'GET tarvel-chat/held':
        return { ok: true, value: this.held.map((h) => ({ operationName: h.operationName, variables: h.variables })) };
      case 'POST tarvel-chat/release': {
        const at = this.held.findIndex((h) => !body.operationName || h.operationName === body.operationName);
        if (at < 0) return { ok: false, error: 'no call is held' };
        const [call] = this.held.splice(at, 1);
        if (typeof body.error === 'string') call!.reject(new Error(body.error));
        else {
          try {
            call!.resolve(call!.answer());
          } catch (error) {
            call!.reject(error as Error);
          }
        }
        return { ok: true, value: true };
      }
      case 'POST tarvel-chat/answers': {
        const operationName = text(body.operationName);
        if (!OPERATIONS[operationName]) return { ok: false, error: 'operationName must be one of ' + Object.keys(OPERATIONS).join(', ') };
        if (body.variables !== undefined && !isRecord(body.variables)) return { ok: false, error: 'variables must be an object' };
        if (body.error !== undefined && typeof body.error !== 'string') return { ok: false, error: 'error must be a text' };
        this.answers.unshift({ operationName, variables: (body.variables as Json) ?? {}, data: body.data, error: body.error as string | undefined });
        return { ok: true, value: true };
      }
      default:
        return undefined;
    }
  }
}
