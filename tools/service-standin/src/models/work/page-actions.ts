// The actions of a page's modules as the service runs them: records kept per
// page revision and module, each with a revision that grows with every
// change. An edit or set against an older revision is answered STALE; a
// request carries an idempotency key, and the same key again while its
// request is still held answers IN_PROGRESS, and once it has landed answers
// what it answered then. Runs of a function answer as seeded (QUEUED or
// AWAITING_CONFIRMATION). Changes come with an undo receipt: undo works for
// ten minutes, the receipt is kept a day. Every request is logged.
//
// Control routes: `POST page-actions/seed` ({revisions, viewerId}), `POST
// page-actions/hold` (the requests that come next wait until `POST
// page-actions/release`, which answers how many it let go), `POST
// page-actions/clock` ({now}: the model's time from then on) and `GET
// page-actions/state` (records, receipts and the request log).
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export const UNDO_MS = 10 * 60_000;
export const RECEIPT_LIFETIME_MS = 24 * 3_600_000;
export const UNDO_GONE = 'This change can’t be undone any more.';

export interface PageActionRecord {
  id: string;
  title: string;
  revision: number;
  values: Json;
}

export interface PageActionSeedAction {
  id: string;
  kind: 'edit' | 'set' | 'create' | 'run';
  label?: string;
  fields?: string[];
  set?: Json;
  // what a run answers: "QUEUED" (the default), "AWAITING_CONFIRMATION" or "DONE"
  answer?: string;
  // reference choices of the action's form, by field key
  refOptions?: Record<string, { id: string; title: string | null }[]>;
}

export interface PageActionsSeed {
  revisions?: { id: string; modules: { id: string; actions?: PageActionSeedAction[]; records?: PageActionRecord[] }[] }[];
  viewerId?: string;
}

type Answer = { status: string; record: { id: string; title: string | null; revision: number } | null; undoReceiptId: string | null; message: string | null };
type Receipt = { id: string; revisionId: string; moduleId: string; recordId: string; before: PageActionRecord | null; createdAt: number };
type ModuleState = { actions: PageActionSeedAction[]; records: PageActionRecord[] };

const OPERATIONS = new Set(['tarvelPageActionsRunMutation', 'tarvelPageActionsRefOptionsQuery', 'tarvelPageActionsUndoMutation']);
const KINDS = ['edit', 'set', 'create', 'run'];
const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const refusal = (message: string) => new GraphQLError(message, { extensions: { code: 'FAILED_PRECONDITION' } });

export function pageActionsSeedProblems(_checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'pageActions', expected: 'an object', message: 'pageActions: expected {revisions, viewerId}' }];
  return problemsOf(section as PageActionsSeed).map((message) => ({ path: 'pageActions', expected: 'a page actions seed', message: 'pageActions: ' + message }));
}

function problemsOf(seed: PageActionsSeed): string[] {
  const problems: string[] = [];
  for (const [r, revision] of (seed.revisions ?? []).entries()) {
    if (!text(revision.id)) problems.push(`revisions[${r}] needs an id`);
    for (const [m, module] of (revision.modules ?? []).entries()) {
      const at = `revisions[${r}].modules[${m}]`;
      if (!text(module.id)) problems.push(`${at} needs an id`);
      for (const [a, action] of (module.actions ?? []).entries()) {
        if (!text(action.id) || !KINDS.includes(action.kind)) problems.push(`${at}.actions[${a}] needs an id and a kind (${KINDS.join(', ')})`);
      }
      for (const [i, record] of (module.records ?? []).entries()) {
        if (!text(record.id) || typeof record.revision !== 'number' || !isRecord(record.values)) problems.push(`${at}.records[${i}] needs an id, a revision and values`);
      }
    }
  }
  return problems;
}

export class PageActionsModel implements StandinModel {
  private modules = new Map<string, ModuleState>();
  private answers = new Map<string, Answer>();
  private pending = new Set<string>();
  private receipts = new Map<string, Receipt>();
  private held: { key: string; run: () => void }[] = [];
  private holding = false;
  private log: Json[] = [];
  private viewerId = 'usr_viewer';
  private counter = 0;
  private fixedNow: number | null = null;

  // `elsewhere` undoes a receipt this model did not give (the record page's).
  constructor(
    private readonly elsewhere: (receiptId: string) => unknown = () => ({ undone: false, message: UNDO_GONE }),
    private readonly clock: () => number = Date.now,
  ) {}

  reset(): void {
    this.modules.clear();
    this.answers.clear();
    this.pending.clear();
    this.receipts.clear();
    this.held = [];
    this.holding = false;
    this.log = [];
    this.viewerId = 'usr_viewer';
    this.counter = 0;
    this.fixedNow = null;
  }

  private now(): number {
    return this.fixedNow ?? this.clock();
  }

  private id(prefix: string): string {
    this.counter += 1;
    return `${prefix}_${this.counter}`;
  }

  seed(seed: PageActionsSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems = problemsOf(seed);
    if (problems.length > 0) return problems;
    for (const revision of seed.revisions ?? []) {
      for (const module of revision.modules) this.modules.set(revision.id + '/' + module.id, { actions: copy(module.actions ?? []), records: copy(module.records ?? []) });
    }
    if (seed.viewerId) this.viewerId = seed.viewerId;
    return [];
  }

  private module(revisionId: string, moduleId: string): ModuleState {
    const module = this.modules.get(revisionId + '/' + moduleId);
    if (!module) throw refusal('This page changed since it was opened. Reload it.');
    return module;
  }

  private run(input: Json): Answer | Promise<Answer> {
    this.log.push(copy(input));
    const key = text(input.idempotencyKey);
    if (!key.startsWith('cpa-')) throw refusal('An action needs an idempotency key.');
    const landed = this.answers.get(key);
    if (landed) return copy(landed);
    if (this.pending.has(key)) return { status: 'IN_PROGRESS', record: null, undoReceiptId: null, message: null };
    const module = this.module(text(input.revisionId), text(input.moduleId));
    const action = module.actions.find((a) => a.id === input.actionId);
    if (!action) throw refusal('This action isn’t on the page any more.');
    const settle = (): Answer => {
      this.pending.delete(key);
      const answer = this.perform(module, action, input);
      this.answers.set(key, answer);
      return copy(answer);
    };
    this.pending.add(key);
    if (!this.holding) return settle();
    return new Promise((resolve, reject) =>
      this.held.push({
        key,
        run: () => {
          try {
            resolve(settle());
          } catch (error) {
            reject(error);
          }
        },
      }),
    );
  }

  private resolveValue(value: unknown): unknown {
    if (isRecord(value) && value.$ === 'today') return new Date(this.now()).toISOString().slice(0, 10);
    if (isRecord(value) && value.$ === 'viewer') return this.viewerId;
    return value;
  }

  private perform(module: ModuleState, action: PageActionSeedAction, input: Json): Answer {
    const answer = (status: string, record: PageActionRecord | null = null, undoReceiptId: string | null = null): Answer => ({
      status,
      record: record ? { id: record.id, title: record.title, revision: record.revision } : null,
      undoReceiptId,
      message: null,
    });
    const values = isRecord(input.values) ? input.values : {};
    if (action.kind === 'run') return answer(action.answer ?? 'QUEUED');
    const receipt = (record: PageActionRecord, before: PageActionRecord | null): string => {
      const id = this.id('tpar');
      this.receipts.set(id, { id, revisionId: text(input.revisionId), moduleId: text(input.moduleId), recordId: record.id, before, createdAt: this.now() });
      return id;
    };
    if (action.kind === 'create') {
      const record: PageActionRecord = { id: this.id('dtrow'), title: text(values.title) || 'Untitled', revision: 1, values: copy(values) };
      module.records.push(record);
      return answer('DONE', record, receipt(record, null));
    }
    const record = module.records.find((r) => r.id === input.recordId);
    if (!record) throw refusal('This record isn’t here.');
    if (input.expectedRevision !== record.revision) return answer('STALE', record);
    const before = copy(record);
    const change: Json = {};
    if (action.kind === 'set') for (const [field, value] of Object.entries(action.set ?? {})) change[field] = this.resolveValue(value);
    else for (const field of action.fields ?? []) if (field in values) change[field] = values[field];
    Object.assign(record.values, change);
    if (typeof change.title === 'string' && change.title !== '') record.title = change.title;
    record.revision += 1;
    return answer('DONE', record, receipt(record, before));
  }

  private undo(receiptId: string): unknown {
    const receipt = this.receipts.get(receiptId);
    if (!receipt) return this.elsewhere(receiptId);
    if (this.now() - receipt.createdAt > UNDO_MS) return { undone: false, message: UNDO_GONE };
    const module = this.module(receipt.revisionId, receipt.moduleId);
    const at = module.records.findIndex((r) => r.id === receipt.recordId);
    if (at < 0) return { undone: false, message: UNDO_GONE };
    this.receipts.delete(receiptId);
    if (receipt.before === null) {
      module.records.splice(at, 1);
    } else {
      // The undo is a change of its own: the revision still grows.
      const revision = module.records[at]!.revision + 1;
      module.records[at] = { ...copy(receipt.before), revision };
    }
    return { undone: true, message: null };
  }

  private refOptions(revisionId: string, moduleId: string, actionId: string): Json[] {
    const action = this.module(revisionId, moduleId).actions.find((a) => a.id === actionId);
    return Object.entries(action?.refOptions ?? {}).map(([field, choices]) => ({ field, choices: copy(choices) }));
  }

  private expire(): void {
    for (const [id, receipt] of this.receipts) if (this.now() - receipt.createdAt > RECEIPT_LIFETIME_MS) this.receipts.delete(id);
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    this.expire();
    return {
      runTarvelPageAction: ({ input }: { input: Json }) => this.run(input),
      undoTarvelPageAction: ({ receiptId }: { receiptId: string }) => this.undo(receiptId),
      queryDatatableRecords: ({ revisionId, moduleId, actionId }: { revisionId: string; moduleId: string; actionId: string }) => this.refOptions(revisionId, moduleId, actionId),
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST page-actions/seed': {
        const problems = this.seed(body as PageActionsSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'GET page-actions/state':
        this.expire();
        return {
          ok: true,
          value: {
            modules: Object.fromEntries([...this.modules].map(([k, m]) => [k, copy(m.records)])),
            receipts: [...this.receipts.keys()],
            requests: copy(this.log),
            held: this.held.map((h) => h.key),
          },
        };
      case 'POST page-actions/hold':
        this.holding = true;
        return { ok: true, value: null };
      case 'POST page-actions/release': {
        this.holding = false;
        const released = this.held.splice(0);
        for (const h of released) h.run();
        return { ok: true, value: released.length };
      }
      case 'POST page-actions/clock': {
        const at = Date.parse(text(body.now));
        if (Number.isNaN(at)) return { ok: false, error: 'expected {now: an ISO time}' };
        this.fixedNow = at;
        return { ok: true, value: null };
      }
      default:
        return undefined;
    }
  }
}
