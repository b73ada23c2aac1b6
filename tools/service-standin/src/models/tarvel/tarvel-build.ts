// A tarvel's pages, bar, record types and decision queues as the build pane
// reads and changes them. Tests and the demo seed them per tarvel; a tarvel
// never seeded has none. Writes the service would refuse (an unknown page in
// the bar, a built-in that must stay, a record view on another tarvel's
// page) answer nothing, and a seeded fixture still wins over the model.
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const QUERIES = {
  data: 'tarvelBuildDataQuery',
  queues: 'tarvelBuildDataDecisionQueuesQuery',
  setBar: 'tarvelPagesSetBarMutation',
  setView: 'tarvelPagesSetRecordTypeViewMutation',
  keep: 'tarvelPageActionsKeepAuthorityMutation',
  createTable: 'tarvelDataTableActionsCreateMutation',
};

export interface TarvelBuildSeed {
  data?: Json[];
  decisionQueues?: Record<string, Json[]>;
}

const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const copy = <T>(value: T): T => structuredClone(value);

const emptyData = (tarvelId: string): Json => ({ tarvelId, bar: [], builtInPages: [], pages: [], recordTypes: [], admins: [] });

export class TarvelBuildModel implements StandinModel {
  private data = new Map<string, Json>();
  private queues = new Map<string, Json[]>();
  private tables: { id: string; tarvelId: string; name: string }[] = [];
  private writes: { operation: string; variables: Json }[] = [];

  reset(): void {
    this.data.clear();
    this.queues.clear();
    this.tables = [];
    this.writes = [];
  }

  seed(seed: TarvelBuildSeed | undefined): void {
    for (const record of list(seed?.data)) this.data.set(text(record.tarvelId), { ...emptyData(text(record.tarvelId)), ...copy(record) });
    for (const [tarvelId, queues] of Object.entries(seed?.decisionQueues ?? {})) this.queues.set(tarvelId, copy(list(queues)));
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case QUERIES.data:
        return { tarvelBuildData: (args: Json) => copy(this.dataOf(text(args.tarvelId))) };
      case QUERIES.queues:
        return { tarvelDecisionQueues: (args: Json) => copy(this.queues.get(text(args.tarvelId)) ?? []) };
      case QUERIES.setBar:
        return { setTarvelPagesBar: (args: Json) => this.record(operationName, args, this.setBar(text(args.tarvelId), args.entries)) };
      case QUERIES.setView:
        return { setTarvelRecordTypeView: (args: Json) => this.record(operationName, args, this.setView(text(args.tarvelId), text(args.recordTypeId), args.pageId)) };
      case QUERIES.keep:
        return { keepTarvelPageActionAuthority: (args: Json) => this.record(operationName, args, this.keep(text(args.pageId))) };
      case QUERIES.createTable:
        return { createTarvelDatatable: (args: Json) => this.record(operationName, args, this.createTable(text(args.tarvelId), text(args.name))) };
      default:
        return undefined;
    }
  }

  // The tables made through the build pane, which the data home lists too.
  tablesMade(): readonly { id: string; tarvelId: string; name: string }[] {
    return this.tables;
  }

  // `GET tarvel-build`: the writes taken so far and the tables made.
  // `POST tarvel-build/seed`: seeds like the demo's "build" section.
  control(key: string, body: Json): ModelControlAnswer | undefined {
    if (key === 'GET tarvel-build') return { ok: true, value: { writes: this.writes, tables: this.tables } };
    if (key === 'POST tarvel-build/seed') {
      this.seed(body as TarvelBuildSeed);
      return { ok: true, value: null };
    }
    return undefined;
  }

  private dataOf(tarvelId: string): Json {
    let record = this.data.get(tarvelId);
    if (!record) {
      record = emptyData(tarvelId);
      this.data.set(tarvelId, record);
    }
    return record;
  }

  private record<T>(operation: string, variables: Json, answer: T | null): T | null {
    if (answer !== null) this.writes.push({ operation, variables: copy(variables) });
    return answer === null ? null : copy(answer);
  }

  private setBar(tarvelId: string, entries: unknown): Json | null {
    if (!Array.isArray(entries) || entries.some((e) => typeof e !== 'string')) return null;
    const data = this.dataOf(tarvelId);
    const builtIns = list(data.builtInPages);
    const pages = list(data.pages);
    const known = (entry: string) =>
      entry.startsWith('page:') ? pages.some((p) => p.id === entry.slice(5) && p.published === true) : builtIns.some((b) => b.key === entry);
    const wanted = entries as string[];
    if (new Set(wanted).size !== wanted.length || !wanted.every(known)) return null;
    if (builtIns.some((b) => b.alwaysInBar === true && !wanted.includes(text(b.key)))) return null;
    data.bar = [...wanted];
    return data;
  }

  private setView(tarvelId: string, recordTypeId: string, pageId: unknown): Json | null {
    const data = this.dataOf(tarvelId);
    const type = list(data.recordTypes).find((t) => t.id === recordTypeId);
    if (!type) return null;
    if (pageId !== null && pageId !== undefined && !list(data.pages).some((p) => p.id === pageId)) return null;
    type.viewPageId = pageId ?? null;
    return type;
  }

  private keep(pageId: string): Json | null {
    for (const data of this.data.values()) {
      const page = list(data.pages).find((p) => p.id === pageId);
      if (!page) continue;
      const waiting = list(page.waitingActions);
      if (!waiting.some((a) => a.reason === 'republished')) return null;
      page.waitingActions = waiting.filter((a) => a.reason !== 'republished');
      return page;
    }
    return null;
  }

  private createTable(tarvelId: string, name: string): Json | null {
    const trimmed = name.trim();
    if (tarvelId === '' || trimmed === '') return null;
    const table = { id: 'dt_build_' + String(this.tables.length + 1), tarvelId, name: trimmed };
    this.tables.push(table);
    return { id: table.id, name: table.name, description: null, columnCount: 0, rowCount: 0 };
  }
}

// The build section's records are records of the schema's types.
export function buildSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push('build: expected an object');
    return [];
  }
  for (const key of Object.keys(section)) if (key !== 'data' && key !== 'decisionQueues') problems.push(`build.${key}: not part of the section (data, decisionQueues)`);
  const out: FixtureProblem[] = [];
  const data = section.data ?? [];
  if (!Array.isArray(data)) problems.push('build.data: expected a list');
  else data.forEach((value, i) => out.push(...checker.checkRecord('TarvelBuildData', value, `build.data[${i}]`)));
  const queues = section.decisionQueues ?? {};
  if (!isRecord(queues)) problems.push('build.decisionQueues: expected an object of lists by tarvel id');
  else
    for (const [tarvelId, list] of Object.entries(queues)) {
      if (!Array.isArray(list)) problems.push(`build.decisionQueues.${tarvelId}: expected a list`);
      else list.forEach((value, i) => out.push(...checker.checkRecord('TarvelDecisionQueue', value, `build.decisionQueues.${tarvelId}[${i}]`)));
    }
  return out;
}
