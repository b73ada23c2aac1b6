// A tarvel's page as the service answers it: the tarvel by its route name
// (archived ones included), unarchiving, joining, deleting the
// tarvel's items, and the two pushes the page listens to (access taken away,
// a guest workspace's view changed). The model keeps the stand-in's tarvel
// records; the tarvels the directory fixture lists are found too and become
// the model's own once something changes them.
//
// Control routes:
//   POST tarvel-page/tarvels {tarvels}            replaces the kept records
//   GET  tarvel-page/tarvels                      the kept records
//   POST tarvel-page/access-revoked {tarvelId, accountId, userIds?}
//   POST tarvel-page/overlay {accountId, tarvelId, overlay}
//   GET  tarvel-page/deleted                      the items deleted so far
import { isRecord } from '../../records.ts';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

export const META_QUERY = 'tarvelSlugDataOperationsTarvelMetaQuery';
export const ACCESS_REVOKED = 'useTarvelAccessRevokedDesktopSubscription';
export const OVERLAY_CHANGED = 'tarvelSlugMutationOperationsTarvelOverlayChangedSubscription';

const DELETED_KINDS: Readonly<Record<string, string>> = {
  CalendarEvent: 'calendar_event',
  ArtifactThread: 'artifact_thread',
  WebSearch: 'web_search',
  TodoList: 'todolist',
  App: 'app',
  Datatable: 'datatable',
  Plan: 'plan',
  Document: 'document',
};

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

// What the settings model (and anyone else changing a tarvel) reads and
// writes through.
export interface TarvelStore {
  // By id, route name or name.
  find(ref: string): Json | null;
  // Merges the patch into the tarvel's record; null when there is none.
  update(id: string, patch: Json): Json | null;
  // Adds the record, or replaces the one with its id.
  put(record: Json): void;
}

export class TarvelPageModel implements StandinModel, TarvelStore {
  private tarvels = new Map<string, Json>();
  private deleted: Json[] = [];

  constructor(
    // A seeded fixture's data, for the tarvels the directory already lists.
    private readonly fixtureData: (operationName: string) => unknown,
    private readonly push: Push,
  ) {}

  reset(): void {
    this.tarvels.clear();
    this.deleted = [];
  }

  put(record: Json): void {
    this.tarvels.set(text(record.id), record);
  }

  private listed(): Json[] {
    const directory = this.fixtureData('tarvelsTarvelsDirectoryQuery');
    return isRecord(directory) && Array.isArray(directory.tarvelDirectory) ? directory.tarvelDirectory.filter(isRecord) : [];
  }

  find(ref: string): Json | null {
    if (ref === '') return null;
    const matches = (t: Json) => t.id === ref || t.routeName === ref || (!t.routeName && t.name === ref);
    const own = [...this.tarvels.values()];
    const mine = own.find(matches);
    if (mine) return mine;
    // A directory tarvel the model already holds under its id stays the model's.
    return this.listed().find((t) => matches(t) && !this.tarvels.has(text(t.id))) ?? null;
  }

  update(id: string, patch: Json): Json | null {
    const current = this.find(id);
    if (!current || current.id !== id) return null;
    const next = { ...current, ...patch };
    this.tarvels.set(id, next);
    return next;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case META_QUERY:
        return { tarvelByName: (args: Json) => this.find(text(args.name)) };
      case 'tarvelSlugMutationOperationsUnarchiveTarvelMutation':
        return { unarchiveTarvel: (args: Json) => this.unarchive(text(args.tarvelId)) };
      case 'tarvelSlugMutationOperationsJoinTarvelMutation':
        return { joinTarvel: (args: Json) => this.join(text(args.tarvelId)) };
      default: {
        const kind = /^tarvelSlugMutationOperationsDeleteItem(\w+)Mutation$/.exec(operationName ?? '')?.[1];
        if (!kind || !DELETED_KINDS[kind]) return undefined;
        return { ['deleteTarvel' + kind]: (args: Json) => this.remove(text(args.id), DELETED_KINDS[kind]!) };
      }
    }
  }

  // Unknown tarvels answer null (a script seeds a fixture for an error).
  private unarchive(tarvelId: string): Json | null {
    return this.update(tarvelId, { archivedAt: null });
  }

  private join(tarvelId: string): Json | null {
    const current = this.find(tarvelId);
    if (!current || current.id !== tarvelId) return null;
    if (current.isMember === true) return current;
    const count = typeof current.memberCount === 'number' ? current.memberCount : 0;
    return this.update(tarvelId, { isMember: true, viewerRole: current.viewerRole ?? 'EDITOR', memberCount: count + 1 })!;
  }

  private remove(id: string, kind: string): Json | null {
    if (id === '') return null;
    const item = { id, kind };
    this.deleted.push(item);
    return item;
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST tarvel-page/tarvels': {
        if (!Array.isArray(body.tarvels) || !body.tarvels.every((t) => isRecord(t) && text(t.id) !== '' && text(t.name) !== '')) {
          return { ok: false, error: 'tarvels must be a list of objects with an id and a name' };
        }
        this.tarvels = new Map((body.tarvels as Json[]).map((t) => [text(t.id), t]));
        return { ok: true, value: this.tarvels.size };
      }
      case 'GET tarvel-page/tarvels':
        return { ok: true, value: [...this.tarvels.values()] };
      case 'GET tarvel-page/deleted':
        return { ok: true, value: this.deleted };
      case 'POST tarvel-page/access-revoked': {
        const tarvelId = text(body.tarvelId);
        const accountId = text(body.accountId);
        if (tarvelId === '' || accountId === '') return { ok: false, error: 'tarvelId and accountId must be texts' };
        if (body.userIds !== undefined && !(Array.isArray(body.userIds) && body.userIds.every((u) => typeof u === 'string'))) {
          return { ok: false, error: 'userIds must be a list of texts' };
        }
        const event = { tarvelId, accountId, userIds: body.userIds ?? [] };
        const delivered = this.push(ACCESS_REVOKED, { tarvelAccessRevoked: event }, (v) => v?.accountId === accountId);
        return { ok: true, value: { delivered } };
      }
      case 'POST tarvel-page/overlay': {
        const tarvelId = text(body.tarvelId);
        const accountId = text(body.accountId);
        if (tarvelId === '' || accountId === '' || !isRecord(body.overlay)) return { ok: false, error: 'tarvelId, accountId and overlay are needed' };
        const overlay = { archiveForSide: false, ...body.overlay, tarvelId };
        this.update(tarvelId, { overlay });
        const delivered = this.push(OVERLAY_CHANGED, { tarvelOverlayChanged: overlay }, (v) => v?.accountId === accountId && v?.tarvelId === tarvelId);
        return { ok: true, value: { delivered } };
      }
      default:
        return undefined;
    }
  }
}

// The tarvel page's section: tarvel records of the schema's type.
export function tarvelPageSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || !Array.isArray(section.tarvels)) {
    problems.push('tarvelPage: expected an object with a list of tarvels');
    return [];
  }
  return section.tarvels.flatMap((tarvel, i) => checker.checkRecord('Tarvel', tarvel, `tarvelPage.tarvels[${i}]`));
}
