// A tarvel's pages as the pages engine reads and changes them: pages with
// their numbered revisions, drafts (open, then applied, discarded, stale or
// expired), the versioned page bar and the module data seeded per revision
// or draft and module id. The stand-in computes no module data: it answers
// what was seeded, and an applied draft's data becomes its revision's.
// Writes the service would refuse (an unknown page, a draft no longer
// open, a version that moved on) answer nothing.
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const OPERATIONS = {
  pages: 'tarvelPagesQuery',
  data: 'tarvelPagesDataQuery',
  moduleData: 'tarvelPagesModuleDataQuery',
  draft: 'tarvelPagesDraftMutation',
  apply: 'tarvelPagesApplyMutation',
  discard: 'tarvelPagesDiscardMutation',
  revert: 'tarvelPagesRevertMutation',
  remove: 'tarvelPagesRemoveMutation',
  setBar: 'tarvelPagesSetPageBarMutation',
};

const OPEN_STATES = new Set(['open', 'stale']);

interface Revision extends Json {
  id: string;
  number: number;
  createdAt: string;
  createdBySessionId: string | null;
  revertsRevisionId: string | null;
  definition: unknown;
}

interface PageEntry {
  // TarvelPage's own fields, without the applied revision and bar place.
  page: Json & { id: string; slug: string | null; title: string };
  revisions: Revision[];
  appliedRevisionId: string | null;
}

interface Draft extends Json {
  id: string;
  pageId: string | null;
  baseRevisionId: string | null;
  version: number;
  status: string;
  title: string;
  definition: unknown;
  findings: Json[];
}

interface TarvelEntry {
  tarvelId: string;
  viewerCanEdit: boolean;
  viewerCanBuild: boolean;
  bar: { version: number; entries: string[] };
  pages: PageEntry[];
  drafts: Draft[];
  // By revision or draft id, then module id.
  moduleData: Record<string, Record<string, unknown>>;
  // Records a record view reads, by record id.
  records: Record<string, unknown>;
}

const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const textOrNull = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null);
const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const PAGE_EXTRA = new Set(['revisions', 'appliedRevisionId', 'appliedRevision', 'inBar']);

// The seed's problems against the schema (the demo's file and tests).
export function pagesSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  const shape = (path: string, message: string): FixtureProblem => ({ path, expected: 'a pages seed', message: `${path}: ${message}` });
  if (!isRecord(section) || !Array.isArray(section.tarvels)) return [shape('pages', 'expected {tarvels: [{tarvelId, bar, pages, drafts, moduleData, records}]}')];
  const problems: FixtureProblem[] = [];
  section.tarvels.forEach((t, i) => {
    const at = `pages.tarvels[${i}]`;
    if (!isRecord(t) || typeof t.tarvelId !== 'string') return void problems.push(shape(at, 'expected a tarvel with a tarvelId'));
    if (t.bar !== undefined) problems.push(...checker.checkRecord('TarvelPageBar', { tarvelId: t.tarvelId, ...(isRecord(t.bar) ? t.bar : {}) }, `${at}.bar`));
    list(t.pages).forEach((p, j) => {
      const own = Object.fromEntries(Object.entries(p).filter(([k]) => !PAGE_EXTRA.has(k)));
      problems.push(...checker.checkRecord('TarvelPage', own, `${at}.pages[${j}]`));
      list(p.revisions).forEach((r, k) => problems.push(...checker.checkRecord('TarvelPageRevision', r, `${at}.pages[${j}].revisions[${k}]`)));
    });
    list(t.drafts).forEach((d, j) => problems.push(...checker.checkRecord('TarvelPageDraft', d, `${at}.drafts[${j}]`)));
    if (t.moduleData !== undefined && !(isRecord(t.moduleData) && Object.values(t.moduleData).every(isRecord))) {
      problems.push(shape(`${at}.moduleData`, 'expected module data by revision or draft id, then module id'));
    }
  });
  return problems;
}

export class PagesModel implements StandinModel {
  private tarvels = new Map<string, TarvelEntry>();
  private writes: { operation: string; variables: Json }[] = [];
  private serial = 0;

  constructor(private readonly now: () => Date = () => new Date()) {}

  reset(): void {
    this.tarvels.clear();
    this.writes = [];
    this.serial = 0;
  }

  seed(section: unknown): string[] {
    if (!isRecord(section) || !Array.isArray(section.tarvels)) return ['pages: expected {tarvels}'];
    const problems: string[] = [];
    for (const t of list(section.tarvels)) {
      const tarvelId = text(t.tarvelId);
      if (tarvelId === '') {
        problems.push('pages.tarvels: a tarvel needs a tarvelId');
        continue;
      }
      const bar = isRecord(t.bar) ? t.bar : {};
      const entry: TarvelEntry = {
        tarvelId,
        viewerCanEdit: t.viewerCanEdit !== false,
        viewerCanBuild: t.viewerCanBuild !== false,
        bar: { version: typeof bar.version === 'number' ? bar.version : 1, entries: Array.isArray(bar.entries) ? bar.entries.map(String) : [] },
        pages: list(t.pages).map((p) => {
          const revisions = list(p.revisions).map((r, i) => ({
            id: text(r.id),
            number: typeof r.number === 'number' ? r.number : i + 1,
            createdAt: text(r.createdAt) || this.now().toISOString(),
            createdBySessionId: textOrNull(r.createdBySessionId),
            revertsRevisionId: textOrNull(r.revertsRevisionId),
            definition: copy(r.definition ?? null),
          }));
          const own = Object.fromEntries(Object.entries(p).filter(([k]) => !PAGE_EXTRA.has(k)));
          const applied = textOrNull(p.appliedRevisionId) ?? revisions.at(-1)?.id ?? null;
          return { page: { kind: 'route', isRecordView: false, problems: [], ...copy(own), tarvelId } as unknown as PageEntry['page'], revisions, appliedRevisionId: applied };
        }),
        drafts: list(t.drafts).map((d) => ({ pageId: null, baseRevisionId: null, version: 1, status: 'open', kind: 'route', findings: [], valid: true, ...copy(d) }) as unknown as Draft),
        moduleData: isRecord(t.moduleData) ? (copy(t.moduleData) as TarvelEntry['moduleData']) : {},
        records: isRecord(t.records) ? copy(t.records) : {},
      };
      for (const p of entry.pages) if (p.appliedRevisionId && !p.revisions.some((r) => r.id === p.appliedRevisionId)) problems.push(`pages: ${p.page.id} applies a revision it does not have`);
      this.tarvels.set(tarvelId, entry);
    }
    return problems;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case OPERATIONS.pages:
        return { tarvelPages: (args: Json) => this.pagesOf(text(args.tarvelId)) };
      case OPERATIONS.data:
        return { tarvelPageData: (args: Json) => this.dataOf(args) };
      case OPERATIONS.moduleData:
        return { tarvelPageModuleData: (args: Json) => this.moduleDataOf(args) };
      case OPERATIONS.draft:
        return { draftTarvelPage: (args: Json) => this.write(operationName, args, this.draft(isRecord(args.input) ? args.input : {})) };
      case OPERATIONS.apply:
        return { applyTarvelPageDraft: (args: Json) => this.write(operationName, args, this.apply(isRecord(args.input) ? args.input : {})) };
      case OPERATIONS.discard:
        return { discardTarvelPageDraft: (args: Json) => this.write(operationName, args, this.discard(text(args.draftId))) };
      case OPERATIONS.revert:
        return { revertTarvelPage: (args: Json) => this.write(operationName, args, this.revert(text(args.pageId), text(args.revisionId))) };
      case OPERATIONS.remove:
        return { removeTarvelPage: (args: Json) => this.write(operationName, args, this.remove(text(args.pageId))) };
      case OPERATIONS.setBar:
        return { setTarvelPageBar: (args: Json) => this.write(operationName, args, this.setBar(text(args.tarvelId), args.expectedVersion, args.entries)) };
      default:
        return undefined;
    }
  }

  // `POST pages/seed`: seeds like the demo's "pages" section.
  // `GET pages/state`: each tarvel's bar, pages with their revisions and
  // drafts, and the writes taken so far.
  control(key: string, body: Json): ModelControlAnswer | undefined {
    if (key === 'POST pages/seed') {
      const problems = this.seed(body);
      return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
    }
    if (key === 'GET pages/state') {
      const tarvels = [...this.tarvels.values()].map((t) => ({
        tarvelId: t.tarvelId,
        bar: copy(t.bar),
        pages: t.pages.map((p) => ({
          id: p.page.id,
          slug: p.page.slug ?? null,
          title: p.page.title,
          appliedRevisionId: p.appliedRevisionId,
          revisions: p.revisions.map((r) => ({ id: r.id, number: r.number, revertsRevisionId: r.revertsRevisionId })),
        })),
        drafts: t.drafts.map((d) => ({ id: d.id, pageId: d.pageId, status: d.status, version: d.version })),
      }));
      return { ok: true, value: { tarvels, writes: this.writes } };
    }
    return undefined;
  }

  private tarvel(tarvelId: string): TarvelEntry {
    let entry = this.tarvels.get(tarvelId);
    if (!entry) {
      entry = { tarvelId, viewerCanEdit: true, viewerCanBuild: true, bar: { version: 1, entries: [] }, pages: [], drafts: [], moduleData: {}, records: {} };
      this.tarvels.set(tarvelId, entry);
    }
    return entry;
  }

  private write<T>(operation: string, variables: Json, answer: T | null): T | null {
    if (answer !== null) this.writes.push({ operation, variables: copy(variables) });
    return answer;
  }

  // An id no seeded page, revision or draft has.
  private nextId(prefix: string): string {
    const taken = new Set<string>();
    for (const t of this.tarvels.values()) {
      for (const p of t.pages) [p.page.id, ...p.revisions.map((r) => r.id)].forEach((id) => taken.add(id));
      for (const d of t.drafts) taken.add(d.id);
    }
    do this.serial += 1;
    while (taken.has(`${prefix}${this.serial}`));
    return `${prefix}${this.serial}`;
  }

  private barOf(t: TarvelEntry): Json {
    return { tarvelId: t.tarvelId, version: t.bar.version, entries: [...t.bar.entries] };
  }

  private pageAnswer(t: TarvelEntry, p: PageEntry): Json {
    const applied = p.revisions.find((r) => r.id === p.appliedRevisionId) ?? null;
    return { ...copy(p.page), appliedRevision: copy(applied), inBar: t.bar.entries.includes(p.page.id) };
  }

  private outOfDate(t: TarvelEntry, d: Draft): boolean {
    if (d.status === 'stale') return true;
    const page = d.pageId ? t.pages.find((p) => p.page.id === d.pageId) : undefined;
    return page !== undefined && d.baseRevisionId !== page.appliedRevisionId;
  }

  private draftAnswer(t: TarvelEntry, d: Draft): Json {
    const problemCount = d.findings.filter((f) => f.severity !== 'warning').length;
    return { authorName: d.requestedBy ?? null, ...copy(d), outOfDate: this.outOfDate(t, d), problemCount };
  }

  private pagesOf(tarvelId: string): Json {
    const t = this.tarvel(tarvelId);
    return {
      tarvelId,
      viewerCanEdit: t.viewerCanEdit,
      viewerCanBuild: t.viewerCanBuild,
      bar: this.barOf(t),
      pages: t.pages.filter((p) => p.page.isRecordView !== true).map((p) => this.pageAnswer(t, p)),
      recordViews: t.pages.filter((p) => p.page.isRecordView === true).map((p) => this.pageAnswer(t, p)),
      drafts: t.drafts.filter((d) => OPEN_STATES.has(d.status)).map((d) => this.draftAnswer(t, d)),
    };
  }

  // The data seeded for a revision or draft of the tarvel; none for one
  // the tarvel does not have.
  private seededData(args: Json): Record<string, unknown> | null {
    const t = this.tarvels.get(text(args.tarvelId));
    if (!t) return null;
    const draftId = textOrNull(args.draftId);
    const revisionId = textOrNull(args.revisionId);
    if (draftId) return t.drafts.some((d) => d.id === draftId) ? (t.moduleData[draftId] ?? {}) : null;
    if (revisionId) return t.pages.some((p) => p.revisions.some((r) => r.id === revisionId)) ? (t.moduleData[revisionId] ?? {}) : null;
    return null;
  }

  private dataOf(args: Json): unknown {
    const modules = this.seededData(args);
    if (modules === null) return null;
    const t = this.tarvel(text(args.tarvelId));
    const recordId = textOrNull(args.recordId);
    return { modules: copy(modules), record: recordId ? copy(t.records[recordId] ?? null) : null };
  }

  private moduleDataOf(args: Json): unknown {
    const modules = this.seededData(args);
    return modules === null ? null : copy(modules[text(args.moduleId)] ?? null);
  }

  private findDraft(draftId: string): { t: TarvelEntry; d: Draft } | null {
    for (const t of this.tarvels.values()) {
      const d = t.drafts.find((x) => x.id === draftId);
      if (d) return { t, d };
    }
    return null;
  }

  private findPage(pageId: string): { t: TarvelEntry; p: PageEntry } | null {
    for (const t of this.tarvels.values()) {
      const p = t.pages.find((x) => x.page.id === pageId);
      if (p) return { t, p };
    }
    return null;
  }

  private draft(input: Json): Json | null {
    const t = this.tarvel(text(input.tarvelId));
    const pageId = textOrNull(input.pageId);
    const page = pageId ? t.pages.find((p) => p.page.id === pageId) : undefined;
    if (pageId && !page) return null;
    const definition = isRecord(input.definition) ? input.definition : {};
    const d: Draft = {
      id: this.nextId('cpgd_'),
      pageId,
      baseRevisionId: page?.appliedRevisionId ?? null,
      version: 1,
      status: 'open',
      kind: text(definition.kind) || 'route',
      title: text(definition.title) || page?.page.title || 'Untitled page',
      definition: copy(definition),
      findings: [],
      valid: true,
      requestedBy: textOrNull(input.requestedBy),
      createdBySessionId: null,
      previewUrl: null,
      changeSummary: null,
      expiresAt: new Date(this.now().getTime() + 7 * 86_400_000).toISOString(),
    };
    t.drafts.push(d);
    return { draft: this.draftAnswer(t, d), findings: [], previewSummary: null };
  }

  private addRevision(t: TarvelEntry, p: PageEntry, definition: unknown, dataFrom: string | null, extra: Partial<Revision>): Revision {
    const revision: Revision = {
      id: this.nextId('tpgr_'),
      number: Math.max(0, ...p.revisions.map((r) => r.number)) + 1,
      createdAt: this.now().toISOString(),
      createdBySessionId: null,
      revertsRevisionId: null,
      definition: copy(definition),
      ...extra,
    };
    p.revisions.push(revision);
    p.appliedRevisionId = revision.id;
    p.page.updatedAt = revision.createdAt;
    if (dataFrom && t.moduleData[dataFrom]) t.moduleData[revision.id] = copy(t.moduleData[dataFrom]);
    return revision;
  }

  private apply(input: Json): Json | null {
    const found = this.findDraft(text(input.draftId));
    if (!found || found.d.status === 'applied' || found.d.status === 'discarded' || found.d.status === 'expired') return null;
    const { t, d } = found;
    if (input.version !== d.version) return null;
    if (this.outOfDate(t, d)) {
      d.status = 'stale';
      return { stale: true, page: null, revision: null, bar: this.barOf(t), undoRevisionId: null };
    }
    const definition = isRecord(d.definition) ? d.definition : {};
    let p = d.pageId ? t.pages.find((x) => x.page.id === d.pageId) : undefined;
    const undoRevisionId = p?.appliedRevisionId ?? null;
    if (!p) {
      const id = this.nextId('tpg_');
      const at = this.now().toISOString();
      p = {
        page: {
          id,
          tarvelId: t.tarvelId,
          slug: textOrNull(definition.id),
          kind: d.kind === 'record' ? 'record' : 'route',
          title: d.title,
          icon: textOrNull(definition.icon),
          purpose: textOrNull(definition.purpose),
          recordType: null,
          isRecordView: d.kind === 'record',
          problems: [],
          createdAt: at,
          updatedAt: at,
          webUrl: null,
        },
        revisions: [],
        appliedRevisionId: null,
      };
      t.pages.push(p);
    } else {
      p.page.title = d.title;
    }
    const revision = this.addRevision(t, p, d.definition, d.id, { createdBySessionId: textOrNull(d.createdBySessionId) });
    d.status = 'applied';
    // A bar that moved on keeps its entries; the page is applied all the same.
    if (input.addToBar === true && input.expectedBarVersion === t.bar.version && !t.bar.entries.includes(p.page.id)) {
      t.bar = { version: t.bar.version + 1, entries: [...t.bar.entries, p.page.id] };
    }
    return { stale: false, page: this.pageAnswer(t, p), revision: copy(revision), bar: this.barOf(t), undoRevisionId };
  }

  private discard(draftId: string): Json | null {
    const found = this.findDraft(draftId);
    if (!found || !OPEN_STATES.has(found.d.status)) return null;
    found.d.status = 'discarded';
    return this.draftAnswer(found.t, found.d);
  }

  // The page shows that revision again, as a new revision reverting the one
  // applied before.
  private revert(pageId: string, revisionId: string): Json | null {
    const found = this.findPage(pageId);
    const target = found?.p.revisions.find((r) => r.id === revisionId);
    if (!found || !target || found.p.appliedRevisionId === revisionId) return null;
    this.addRevision(found.t, found.p, target.definition, target.id, { revertsRevisionId: found.p.appliedRevisionId });
    return this.pageAnswer(found.t, found.p);
  }

  private remove(pageId: string): Json | null {
    const found = this.findPage(pageId);
    if (!found) return null;
    const { t } = found;
    t.pages = t.pages.filter((p) => p.page.id !== pageId);
    for (const d of t.drafts) if (d.pageId === pageId && OPEN_STATES.has(d.status)) d.status = 'discarded';
    if (t.bar.entries.includes(pageId)) t.bar = { version: t.bar.version + 1, entries: t.bar.entries.filter((e) => e !== pageId) };
    return { pageId, bar: this.barOf(t) };
  }

  private setBar(tarvelId: string, expectedVersion: unknown, entries: unknown): Json | null {
    const t = this.tarvels.get(tarvelId);
    if (!t || expectedVersion !== t.bar.version) return null;
    if (!Array.isArray(entries) || entries.some((e) => typeof e !== 'string')) return null;
    const wanted = entries as string[];
    if (new Set(wanted).size !== wanted.length || !wanted.every((id) => t.pages.some((p) => p.page.id === id))) return null;
    t.bar = { version: t.bar.version + 1, entries: [...wanted] };
    return this.barOf(t);
  }
}
