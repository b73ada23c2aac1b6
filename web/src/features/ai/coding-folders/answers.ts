// Reading what the native folder commands answer. The command-line program
// behind them is a separate release, so every answer is read field by field
// and anything malformed is dropped rather than trusted.
import type { AgentContextRoot, AgentContextSkill, DeviceRecord, HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';

type Obj = Record<string, unknown>;
const isObj = (v: unknown): v is Obj => typeof v === 'object' && v !== null && !Array.isArray(v);
const text = (v: unknown): string | null => (typeof v === 'string' ? v : null);
const texts = (v: unknown): string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === 'string') : []);

export const LIST_FAILED = 'The bundled CLI could not list coding folders.';
export const INSPECT_FAILED = 'The bundled CLI could not inspect this folder.';

// The text of a rejection or thrown value, for showing to the person.
export function errorText(e: unknown, fallback: string): string {
  if (typeof e === 'string' && e.trim() !== '') return e;
  if (e instanceof Error && e.message) return e.message;
  if (isObj(e) && typeof e.message === 'string' && e.message) return e.message;
  if (isObj(e) && typeof e.error === 'string' && e.error) return e.error;
  return fallback;
}

export function readHealthIssue(v: unknown): HealthIssue | null {
  if (!isObj(v)) return null;
  const tool = text(v.tool);
  const code = text(v.code);
  if (!tool || !code) return null;
  const issue: HealthIssue = {
    scope: text(v.scope) ?? '',
    scopeRoot: text(v.scopeRoot) ?? '',
    tool,
    code,
    fingerprint: text(v.fingerprint) ?? '',
    autoRepair: v.autoRepair === true,
    actions: texts(v.actions),
    detail: text(v.detail),
    affectedFolders: texts(v.affectedFolders),
    observedAt: text(v.observedAt),
  };
  if (v.lastObserved === true) issue.lastObserved = true;
  return issue;
}

const OPTIONAL_TEXTS = ['displayName', 'workspace', 'tarvelId', 'bindingId', 'codeSourceId', 'repositorySubpath', 'statusIssue', 'inheritedFromRootDir', 'bindingScope'] as const;
const OPTIONAL_FLAGS = ['stale', 'integrationsExplicit', 'linkedWorktree', 'codexNetworkAccessOptOut', 'installSkills', 'generalGuidance'] as const;

export function readRoot(v: unknown): LocalRoot | null {
  if (!isObj(v)) return null;
  const rootDir = text(v.rootDir);
  if (!rootDir) return null;
  const root: LocalRoot = { rootDir };
  for (const key of OPTIONAL_TEXTS) if (key in v) root[key] = text(v[key]);
  for (const key of OPTIONAL_FLAGS) if (typeof v[key] === 'boolean') root[key] = v[key];
  if (typeof v.bindingRevision === 'number') root.bindingRevision = v.bindingRevision;
  // Absent means the program could not report; an empty list means healthy.
  if (Array.isArray(v.healthIssues)) root.healthIssues = v.healthIssues.map(readHealthIssue).filter((i): i is HealthIssue => i !== null);
  if (isObj(v.codexHookHealth) && typeof v.codexHookHealth.status === 'string') root.codexHookHealth = { status: v.codexHookHealth.status };
  if (Array.isArray(v.enabledTools)) root.enabledTools = texts(v.enabledTools);
  return root;
}

export interface Listing {
  roots: LocalRoot[];
  codexCommandAccess: string;
  codexNetworkOptOut: boolean;
}

// Throws the listing failure unless the answer is a usable listing.
export function readListing(v: unknown, workspace: string): Listing {
  if (!isObj(v) || v.ok !== true || !Array.isArray(v.roots)) throw new Error(LIST_FAILED);
  const roots = v.roots.map(readRoot).filter((r): r is LocalRoot => r !== null && r.workspace === workspace);
  return {
    roots,
    codexCommandAccess: text(v.codexCommandAccess) ?? 'unknown',
    codexNetworkOptOut: v.codexNetworkOptOut === true,
  };
}

export function readInspected(v: unknown): LocalRoot {
  const root = isObj(v) && v.ok === true ? readRoot(v.root) : null;
  if (!root) throw new Error(INSPECT_FAILED);
  return root;
}

function readSkill(v: unknown): AgentContextSkill | null {
  if (!isObj(v)) return null;
  const name = text(v.name);
  const path = text(v.path);
  if (!name || !path || (v.kind !== 'skill' && v.kind !== 'command')) return null;
  return { name, path, kind: v.kind, description: text(v.description) };
}

export function readAgentContext(v: unknown): AgentContextRoot[] {
  const list = isObj(v) && Array.isArray(v.roots) ? v.roots : [];
  const roots: AgentContextRoot[] = [];
  for (const entry of list) {
    if (!isObj(entry)) continue;
    const rootDir = text(entry.rootDir);
    if (!rootDir) continue;
    if (entry.tarvelId !== undefined && entry.tarvelId !== null && typeof entry.tarvelId !== 'string') continue;
    let repository: AgentContextRoot['repository'] = null;
    if (isObj(entry.repository)) {
      const fingerprint = text(entry.repository.repositoryFingerprint);
      const displayName = text(entry.repository.displayName);
      if (!fingerprint || displayName === null) continue;
      repository = { repositoryFingerprint: fingerprint, displayName, webUrl: text(entry.repository.webUrl) };
    } else if (entry.repository !== undefined && entry.repository !== null) continue;
    const skills = Array.isArray(entry.skills) ? entry.skills.map(readSkill).filter((s): s is AgentContextSkill => s !== null) : [];
    roots.push({ rootDir, tarvelId: text(entry.tarvelId), repository, skills });
  }
  return roots;
}

// A device record without a key and a name is no device at all.
export function readDevice(v: unknown): DeviceRecord | null {
  if (!isObj(v) || typeof v.installationKey !== 'string' || v.installationKey === '' || typeof v.displayName !== 'string') return null;
  return v as DeviceRecord;
}

// Per-folder results of a repair, approval or turn-off.
export function readResults(v: unknown): { rootDir: string; repaired?: boolean; approved?: boolean; error: string | null }[] {
  const list = isObj(v) && Array.isArray(v.results) ? v.results : [];
  return list.filter(isObj).flatMap((r) => {
    const rootDir = text(r.rootDir);
    if (!rootDir) return [];
    const out: { rootDir: string; repaired?: boolean; approved?: boolean; error: string | null } = { rootDir, error: text(r.error) };
    if (typeof r.repaired === 'boolean') out.repaired = r.repaired;
    if (typeof r.approved === 'boolean') out.approved = r.approved;
    return [out];
  });
}
