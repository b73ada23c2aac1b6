// Table rows as records, as the service keeps them: each record's revision
// grows with every save and undo, a save against an older revision is
// answered STALE, and a save carries an idempotency key: the same key again
// while its save is still held answers IN_PROGRESS, and once it has landed
// answers what it answered then. Saves come with an undo receipt. Records
// have a discussion of replies, and the syncs that keep a record type can
// be paused and resumed.
//
// Control routes: `POST records/seed` (the seed section), `POST
// records/hold` (the saves that come next wait until `POST records/release`,
// which answers how many it let go), `POST records/change` ({id, values}: a
// change made elsewhere, so a page's next save is stale) and `GET records`.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const OPERATIONS = new Set([
  'tarvelRecordQuery',
  'tarvelPageActionsSaveRecordMutation',
  'tarvelPageActionsUndoMutation',
  'tarvelPagesReplyToRowMutation',
  'useTarvelRecordSyncsQuery',
  'useTarvelRecordSyncsPauseMutation',
  'useTarvelRecordSyncsResumeMutation',
]);

export const RECORD_MISSING = 'This record isn’t here.';
export const UNDO_GONE = 'This change can’t be undone any more.';

export interface TarvelRecordsSeed {
  // DatatableRow records with their record fields.
  rows?: Json[];
  syncs?: Json[];
  // Display names of user ids, for owner fields.
  users?: Record<string, string>;
}

const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const copy = <T>(value: T): T => structuredClone(value);
const refusal = (message: string) => new GraphQLError(message, { extensions: { code: 'FAILED_PRECONDITION' } });

export function tarvelRecordsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'records', expected: 'an object', message: 'records: expected {rows, syncs, users}' }];
  const problems: FixtureProblem[] = [];
  for (const key of Object.keys(section)) {
    if (!['rows', 'syncs', 'users'].includes(key)) problems.push({ path: `records.${key}`, expected: 'rows, syncs or users', message: `records.${key}: not part of the section (rows, syncs, users)` });
  }
  list(section.rows).forEach((row, i) => {
    problems.push(...checker.checkRecord('DatatableRow', row, `records.rows[${i}]`));
    if (!isRecord(row.editForm)) problems.push({ path: `records.rows[${i}].editForm`, expected: 'an edit form', message: `records.rows[${i}].editForm: a record needs its edit form (its revision lives there)` });
  });
  list(section.syncs).forEach((sync, i) => problems.push(...checker.checkRecord('RecordPageSync', sync, `records.syncs[${i}]`)));
  return problems;
}

// A value as people read it.
function displayOf(value: unknown, columnType: string, users: Map<string, string>): string | null {
  if (value === null || value === undefined || value === '') return null;
  if (Array.isArray(value)) return value.length > 0 ? value.map(String).join(', ') : null;
  if (typeof value === 'boolean') return value ? 'Yes' : 'No';
  if (columnType.toLowerCase() === 'user' && typeof value === 'string') return users.get(value) ?? value;
  if (columnType.toLowerCase() === 'percent' && typeof value === 'number') return `${value}%`;
  return typeof value === 'object' ? JSON.stringify(value) : String(value);
}

interface Held {
  key: string;
  run: () => void;
}

export class TarvelRecordsModel implements StandinModel {
  private rows = new Map<string, Json>();
  private syncs = new Map<string, Json>();
  private users = new Map<string, string>();
  // What each landed key answered.
  private answered = new Map<string, Json>();
  private held: Held[] = [];
  private holding = false;
  private receipts = new Map<string, { rowId: string; before: Json }>();
  private next = 1;

  constructor(
    private readonly viewer: () => Json,
    private readonly now: () => number = Date.now,
  ) {}

  reset(): void {
    this.rows.clear();
    this.syncs.clear();
    this.users.clear();
    this.answered.clear();
    for (const h of this.held.splice(0)) h.run();
    this.holding = false;
    this.receipts.clear();
    this.next = 1;
  }

  seed(seed: TarvelRecordsSeed | undefined): string[] {
    const problems: string[] = [];
    for (const row of list(seed?.rows)) {
      const id = text(row.id);
      if (id === '' || !isRecord(row.editForm)) {
        problems.push(`records.rows: ${id || 'a row'} needs an id and an edit form`);
        continue;
      }
      // A seed names what it cares about; the rest reads as the service's defaults.
      const kept: Json = { title: null, webUrl: null, discussionRootId: null, recordViewRevisionId: null, discussionReplies: [], reverseRelations: [], data: {}, ...copy(row) };
      kept.fields = list(row.fields).map((f) => ({ fieldKey: null, roles: [], display: null, readable: true, targetUrl: null, ...copy(f) }));
      const form = kept.editForm as Json;
      form.fields = list(form.fields).map((f) => ({ required: false, value: null, options: null, ...copy(f) }));
      this.rows.set(id, kept);
    }
    for (const sync of list(seed?.syncs)) this.syncs.set(text(sync.id), { lastSyncedAt: null, lastError: null, ...copy(sync) });
    for (const [id, name] of Object.entries(isRecord(seed?.users) ? seed.users : {})) if (typeof name === 'string') this.users.set(id, name);
    return problems;
  }

  private id(prefix: string): string {
    return `${prefix}_standin_${this.next++}`;
  }

  private form(row: Json): Json & { record: Json; fields: Json[] } {
    return row.editForm as Json & { record: Json; fields: Json[] };
  }

  private stamp(row: Json): void {
    const record = this.form(row).record;
    record.revision = (record.revision as number) + 1;
    row.updatedAt = new Date(this.now()).toISOString();
  }

  // Writes the values into the row, its form and its fields.
  private apply(row: Json, values: Json): void {
    const form = this.form(row);
    const fields = list(row.fields);
    const data = isRecord(row.data) ? row.data : (row.data = {});
    for (const [columnId, value] of Object.entries(values)) {
      const formField = form.fields.find((f) => f.columnId === columnId);
      if (!formField) throw refusal(`The record has no field ${columnId}.`);
      if (formField.required === true && (value === null || value === '')) throw refusal(`${text(formField.name)} is required.`);
      formField.value = copy(value);
      (data as Json)[columnId] = copy(value);
      const field = fields.find((f) => f.columnId === columnId);
      if (field) {
        field.display = displayOf(value, text(field.columnType), this.users);
        if (Array.isArray(field.roles) && field.roles.includes('title')) {
          row.title = field.display;
          form.record.title = field.display;
        }
      }
    }
  }

  private save(input: Json): Json | Promise<Json> {
    const key = text(input.idempotencyKey);
    if (key === '') throw refusal('A save needs an idempotency key.');
    const landed = this.answered.get(key);
    if (landed) return copy(landed);
    if (this.held.some((h) => h.key === key)) return { status: 'IN_PROGRESS', record: null, undoReceiptId: null, targetId: null, webUrl: null, message: null };
    if (!this.holding) return this.land(key, input);
    return new Promise<Json>((resolve, reject) => {
      this.held.push({
        key,
        run: () => {
          try {
            resolve(this.land(key, input));
          } catch (error) {
            reject(error);
          }
        },
      });
    });
  }

  private land(key: string, input: Json): Json {
    const row = this.rows.get(text(input.recordId));
    if (!row) throw refusal(RECORD_MISSING);
    const form = this.form(row);
    if (form.recordTypeId !== input.recordTypeId) throw refusal('The record is not of that type.');
    let answer: Json;
    if (input.expectedRevision !== form.record.revision) {
      answer = { status: 'STALE', record: copy(form.record), undoReceiptId: null, targetId: row.id, webUrl: row.webUrl ?? null, message: null };
    } else {
      const before = copy(row);
      this.apply(row, isRecord(input.values) ? input.values : {});
      this.stamp(row);
      const receipt = this.id('rcpt');
      this.receipts.set(receipt, { rowId: text(row.id), before });
      answer = { status: 'SAVED', record: copy(form.record), undoReceiptId: receipt, targetId: row.id, webUrl: row.webUrl ?? null, message: null };
    }
    this.answered.set(key, answer);
    return copy(answer);
  }

  private undo(receiptId: string): Json {
    const receipt = this.receipts.get(receiptId);
    const row = receipt ? this.rows.get(receipt.rowId) : undefined;
    if (!receipt || !row) return { undone: false, message: UNDO_GONE };
    this.receipts.delete(receiptId);
    const revision = this.form(row).record.revision;
    for (const key of Object.keys(row)) delete row[key];
    Object.assign(row, copy(receipt.before));
    // The undo is a change of its own: the revision still grows.
    this.form(row).record.revision = revision;
    this.stamp(row);
    return { undone: true, message: null };
  }

  private reply(rowId: string, body: string): Json {
    const row = this.rows.get(rowId);
    if (!row) throw refusal(RECORD_MISSING);
    if (body.trim() === '') throw refusal('A reply needs some text.');
    const viewer = this.viewer();
    const reply = { id: this.id('msg'), authorName: viewer.displayName ?? null, text: body.trim(), createdAt: new Date(this.now()).toISOString() };
    (row.discussionReplies as Json[]).push(reply);
    return copy(reply);
  }

  private setSync(id: string, status: 'active' | 'paused'): Json {
    const sync = this.syncs.get(id);
    if (!sync) throw refusal('There is no such sync.');
    sync.status = status;
    return copy(sync);
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      node: ({ id }: { id: string }) => {
        const row = this.rows.get(id);
        return row ? { ...copy(row), __typename: 'DatatableRow' } : null;
      },
      saveTarvelRecord: ({ input }: { input: Json }) => this.save(input),
      undoTarvelPageAction: ({ receiptId }: { receiptId: string }) => this.undo(receiptId),
      replyToDatatableRow: ({ rowId, text: body }: { rowId: string; text: string }) => this.reply(rowId, body),
      tarvelRecordSyncs: ({ recordTypeId }: { recordTypeId: string }) => [...this.syncs.values()].filter((s) => s.recordTypeId === recordTypeId).map(copy),
      pauseTarvelRecordSync: ({ id }: { id: string }) => this.setSync(id, 'paused'),
      resumeTarvelRecordSync: ({ id }: { id: string }) => this.setSync(id, 'active'),
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET records':
        return { ok: true, value: { rows: [...this.rows.values()].map(copy), syncs: [...this.syncs.values()].map(copy), held: this.held.map((h) => h.key) } };
      case 'POST records/seed': {
        const problems = this.seed(body as TarvelRecordsSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST records/hold':
        this.holding = true;
        return { ok: true, value: null };
      case 'POST records/release': {
        this.holding = false;
        const released = this.held.splice(0);
        for (const h of released) h.run();
        return { ok: true, value: released.length };
      }
      case 'POST records/change': {
        const row = this.rows.get(text(body.id));
        if (!row) return { ok: false, error: 'no such record' };
        try {
          this.apply(row, isRecord(body.values) ? body.values : {});
        } catch (error) {
          return { ok: false, error: (error as Error).message };
        }
        this.stamp(row);
        return { ok: true, value: copy(this.form(row).record) };
      }
      default:
        return undefined;
    }
  }
}
