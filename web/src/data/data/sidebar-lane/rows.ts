// The sidebar's navigation rows and membership facts as the lane keeps them,
// and the checks that turn the service's (or the saved copy's) loose records
// into them. One field table drives the row check, so each field's rule and
// its message live on one line.

export type SidebarRowKind = 'tarvel' | 'thread';

export interface SidebarRow {
  accountId: string;
  kind: SidebarRowKind;
  targetId: string;
  tarvelId: string;
  viewerCanManage: boolean;
  viewerIsMember: boolean;
  viewerCanManageSlack: boolean;
  title: string;
  metadata: Record<string, unknown>;
  rankAt: string;
  sourceFreshnessAt: string;
  rowVersion: number;
  revision: string;
  updatedAt: string;
  deletedAt: string | null;
}

export interface SidebarTarget {
  kind: SidebarRowKind;
  targetId: string;
}

export interface SidebarMembershipFact {
  tarvelId: string;
  change: 'grant' | 'revoke';
  changedAt: string;
  revision: string;
}

export type Checked<T> = { ok: true; value: T } | { ok: false; error: string };

export function rowKey(target: SidebarTarget): string {
  return target.kind + ':' + target.targetId;
}

const ISO_TIME = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})$/;

export function isIsoTime(value: unknown): value is string {
  return typeof value === 'string' && ISO_TIME.test(value) && !Number.isNaN(Date.parse(value));
}

export function isRevisionText(value: unknown): value is string {
  return typeof value === 'string' && /^\d+$/.test(value);
}

// Exact comparison of two decimal revision texts of any length.
export function compareRevisions(a: string, b: string): number {
  const x = BigInt(a);
  const y = BigInt(b);
  return x < y ? -1 : x > y ? 1 : 0;
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// Versions come as numbers or, through the schema's text scalar, as digits.
function rowVersionOf(value: unknown): number | undefined {
  if (typeof value === 'number') return Number.isSafeInteger(value) && value >= 0 ? value : undefined;
  if (typeof value === 'string' && /^\d+$/.test(value)) {
    const n = Number(value);
    return Number.isSafeInteger(n) ? n : undefined;
  }
  return undefined;
}

type Rule = 'text' | 'time' | 'boolean' | 'optionalBoolean' | 'string' | 'object' | 'version' | 'revision' | 'deletedAt';

// Field, rule: in the order the row is checked.
const ROW_FIELDS: readonly (readonly [keyof SidebarRow, Rule])[] = [
  ['accountId', 'text'],
  ['targetId', 'text'],
  ['tarvelId', 'text'],
  ['viewerCanManage', 'boolean'],
  ['viewerIsMember', 'optionalBoolean'],
  ['viewerCanManageSlack', 'optionalBoolean'],
  ['title', 'string'],
  ['metadata', 'object'],
  ['rankAt', 'time'],
  ['sourceFreshnessAt', 'time'],
  ['rowVersion', 'version'],
  ['revision', 'revision'],
  ['updatedAt', 'time'],
  ['deletedAt', 'deletedAt'],
];

function checkField(prefix: string, field: string, rule: Rule, raw: unknown): Checked<unknown> {
  const fail = (error: string): Checked<unknown> => ({ ok: false, error });
  switch (rule) {
    case 'text':
      return typeof raw === 'string' && raw !== '' ? { ok: true, value: raw } : fail(prefix + ': ' + field + ' must be a non-empty string');
    case 'time':
      return isIsoTime(raw) ? { ok: true, value: raw } : fail(prefix + ': ' + field + ' must be an ISO timestamp');
    case 'boolean':
      return typeof raw === 'boolean' ? { ok: true, value: raw } : fail(prefix + ': ' + field + ' must be a boolean');
    case 'optionalBoolean':
      if (raw === undefined || raw === null) return { ok: true, value: false };
      return typeof raw === 'boolean' ? { ok: true, value: raw } : fail(prefix + ': ' + field + ' must be a boolean');
    case 'string':
      return typeof raw === 'string' ? { ok: true, value: raw } : fail(prefix + ': ' + field + ' must be a string');
    case 'object':
      return isPlainObject(raw) ? { ok: true, value: raw } : fail(prefix + ': ' + field + ' must be an object');
    case 'version': {
      const version = rowVersionOf(raw);
      return version !== undefined ? { ok: true, value: version } : fail(prefix + ': ' + field + ' must be a non-negative integer');
    }
    case 'revision':
      return isRevisionText(raw) ? { ok: true, value: raw } : fail(prefix + ' revision must be a non-negative integer string');
    case 'deletedAt':
      if (raw === undefined || raw === null) return { ok: true, value: null };
      return isIsoTime(raw) ? { ok: true, value: raw } : fail(prefix + ': ' + field + ' must be null or an ISO timestamp');
  }
}

// Takes the service's form (`itemKind`) and the lane's own saved form (`kind`).
export function validateSidebarRow(raw: unknown, accountId: string): Checked<SidebarRow> {
  const prefix = 'sidebar row';
  if (!isPlainObject(raw)) return { ok: false, error: prefix + ': expected object' };
  const out: Record<string, unknown> = {};
  for (const [field, rule] of ROW_FIELDS) {
    const checked = checkField(prefix, field, rule, raw[field]);
    if (!checked.ok) return checked as Checked<SidebarRow>;
    out[field] = checked.value;
    if (field === 'accountId' && checked.value !== accountId) return { ok: false, error: prefix + ': accountId does not match this store' };
    if (field === 'targetId') {
      const kind = kindOf(raw);
      if (kind === undefined) return { ok: false, error: prefix + ': kind must be tarvel or thread' };
      out.kind = kind;
    }
  }
  if (out.kind === 'tarvel' && out.tarvelId !== out.targetId) return { ok: false, error: prefix + ': a tarvel row must contain itself' };
  return { ok: true, value: out as unknown as SidebarRow };
}

function kindOf(raw: Record<string, unknown>): SidebarRowKind | undefined {
  if ('kind' in raw && raw.kind !== undefined) return raw.kind === 'tarvel' || raw.kind === 'thread' ? raw.kind : undefined;
  if (typeof raw.itemKind === 'string') return raw.itemKind === 'tarvel' ? 'tarvel' : 'thread';
  return undefined;
}

export function validateMembershipFact(raw: unknown): Checked<SidebarMembershipFact> {
  const prefix = 'sidebar membership';
  if (!isPlainObject(raw)) return { ok: false, error: prefix + ': expected object' };
  const tarvelId = checkField(prefix, 'tarvelId', 'text', raw.tarvelId);
  if (!tarvelId.ok) return tarvelId as Checked<SidebarMembershipFact>;
  if (raw.change !== 'grant' && raw.change !== 'revoke') return { ok: false, error: prefix + ': change must be grant or revoke' };
  const changedAt = checkField(prefix, 'changedAt', 'time', raw.changedAt);
  if (!changedAt.ok) return changedAt as Checked<SidebarMembershipFact>;
  const revision = checkField(prefix, 'revision', 'revision', raw.revision);
  if (!revision.ok) return revision as Checked<SidebarMembershipFact>;
  return { ok: true, value: { tarvelId: raw.tarvelId as string, change: raw.change, changedAt: raw.changedAt as string, revision: raw.revision as string } };
}

// ---- history scopes ----------------------------------------------------------

export type SidebarHistoryScope = { kind: 'flat' } | { kind: 'threads' } | { kind: 'tarvel'; tarvelId: string };

export function historyScopeKey(scope: SidebarHistoryScope): string {
  if (!isPlainObject(scope)) throw new Error('sidebar history: invalid scope');
  if (scope.kind === 'flat' || scope.kind === 'threads') return scope.kind;
  if (scope.kind === 'tarvel' && typeof scope.tarvelId === 'string' && scope.tarvelId !== '') return 'tarvel:' + scope.tarvelId;
  throw new Error('sidebar history: invalid scope');
}

export function historyScopeFromKey(key: string): SidebarHistoryScope | undefined {
  if (key === 'flat' || key === 'threads') return { kind: key };
  if (key.startsWith('tarvel:') && key.length > 'tarvel:'.length) return { kind: 'tarvel', tarvelId: key.slice('tarvel:'.length) };
  return undefined;
}

export function rowBelongsToScope(row: SidebarRow, scope: SidebarHistoryScope): boolean {
  if (scope.kind === 'flat') return true;
  if (row.kind !== 'thread') return false;
  return scope.kind === 'threads' || row.tarvelId === scope.tarvelId;
}

export function scopeInitialCount(scope: SidebarHistoryScope, settings: { tarvelInitialCount: number; flatInitialCount: number }): number {
  return scope.kind === 'tarvel' ? settings.tarvelInitialCount : settings.flatInitialCount;
}

export function scopePageSize(scope: SidebarHistoryScope, settings: { tarvelPageSize: number; flatPageSize: number }): number {
  return scope.kind === 'tarvel' ? settings.tarvelPageSize : settings.flatPageSize;
}

export function scopeRequest(scope: SidebarHistoryScope): { tarvelId: string | null; itemKinds: SidebarRowKind[] } {
  if (scope.kind === 'tarvel') return { tarvelId: scope.tarvelId, itemKinds: ['thread'] };
  if (scope.kind === 'threads') return { tarvelId: null, itemKinds: ['thread'] };
  return { tarvelId: null, itemKinds: ['tarvel', 'thread'] };
}

// Rows newest first by `rankAt`, ties by key.
export function compareByRank(a: { key: string; row: SidebarRow }, b: { key: string; row: SidebarRow }): number {
  const x = Date.parse(a.row.rankAt);
  const y = Date.parse(b.row.rankAt);
  if (x !== y) return y - x;
  return a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
}

export function retryDelayMs(failures: number): number {
  return Math.min(30_000, 2_000 * 2 ** Math.min(Math.max(failures, 1) - 1, 8));
}
