// First tarvels: turning a new user's existing project folders into tarvels.
// The progress lives in the browser's local storage, so a make that never
// answered is retried the next time the page starts.
import { lastSegment, plural } from './text.ts';

export type FirstTool = 'claude_code' | 'codex';

export interface Candidate {
  path: string;
  name: string;
  selectable: boolean;
  tools: FirstTool[];
  labels: string[];
  lastUsedAt: string | null;
  repository: string | null;
  tarvelId: string | null;
}

export interface MadeEntry {
  tarvelId: string;
  name: string;
  path: string;
  repository: string | null;
  tool: FirstTool;
  webUrl?: string | null;
}

export interface PendingEntry {
  candidate: Candidate;
  name: string;
}

export interface Progress {
  made: MadeEntry[];
  pending: PendingEntry[];
  answered: boolean;
}

export const STORAGE_FAILED = 'Tarvels couldn\'t save its progress on this Mac (its storage is full or blocked).';
export const STEP_DELAY_MS = 400;

export function progressKey(userId: string): string {
  return `tarvels:first-tarvels:${userId}`;
}

const isObject = (v: unknown): v is Record<string, unknown> => !!v && typeof v === 'object' && !Array.isArray(v);
const text = (v: unknown): string | null => (typeof v === 'string' && v.trim() ? v : null);

function readTools(v: unknown): FirstTool[] {
  const out: FirstTool[] = [];
  for (const t of Array.isArray(v) ? v : []) {
    const tool = t === 'claude' || t === 'claude_code' ? 'claude_code' : t === 'codex' ? 'codex' : null;
    if (tool && !out.includes(tool)) out.push(tool);
  }
  return out;
}

function readCandidate(v: unknown): Candidate | null {
  if (!isObject(v)) return null;
  const path = text(v.path);
  if (!path) return null;
  const tarvel = isObject(v.tarvel) ? text(v.tarvel.id) : null;
  const tarvelId = tarvel ?? text(v.tarvelId);
  const selectable = v.selectable === true;
  if (!tarvelId && !selectable) return null;
  const repo = isObject(v.repository) ? text(v.repository.displayName) : text(v.repository);
  return {
    path,
    name: text(v.name) ?? lastSegment(path),
    selectable,
    tools: readTools(v.tools),
    labels: Array.isArray(v.labels) ? v.labels.filter((l): l is string => typeof l === 'string') : [],
    lastUsedAt: text(v.lastUsedAt),
    repository: repo,
    tarvelId,
  };
}

export function readCandidates(answer: unknown): Candidate[] {
  if (!isObject(answer) || answer.ok !== true || !Array.isArray(answer.candidates)) return [];
  return answer.candidates.map(readCandidate).filter((c): c is Candidate => c !== null);
}

function readMade(v: unknown): MadeEntry | null {
  if (!isObject(v)) return null;
  const tarvelId = text(v.tarvelId);
  const path = text(v.path);
  if (!tarvelId || !path) return null;
  return {
    tarvelId,
    name: text(v.name) ?? lastSegment(path),
    path,
    repository: text(v.repository),
    tool: v.tool === 'codex' ? 'codex' : 'claude_code',
    webUrl: text(v.webUrl),
  };
}

function readPending(v: unknown): PendingEntry | null {
  if (!isObject(v)) return null;
  const candidate = readCandidate(isObject(v.candidate) ? { ...v.candidate, selectable: true } : null);
  if (!candidate) return null;
  return { candidate, name: text(v.name) ?? candidate.name };
}

// null when nothing was stored (or what was stored cannot be read).
export function readProgress(raw: string | null): Progress | null {
  if (!raw) return null;
  let data: unknown;
  try {
    data = JSON.parse(raw);
  } catch {
    return null;
  }
  if (!isObject(data)) return null;
  const made = (Array.isArray(data.made) ? data.made : []).map(readMade).filter((m): m is MadeEntry => m !== null);
  const making = Array.isArray(data.making) ? data.making : data.making ? [data.making] : [];
  const pending = [...(Array.isArray(data.pending) ? data.pending : []), ...making]
    .map(readPending)
    .filter((p): p is PendingEntry => p !== null);
  return { made, pending, answered: data.answered === true };
}

export interface ProgressStore {
  load(): Progress | null;
  // Throws STORAGE_FAILED when the browser refuses.
  save(progress: Progress): void;
}

export function localProgressStore(storage: Pick<Storage, 'getItem' | 'setItem'>, userId: string): ProgressStore {
  const key = progressKey(userId);
  return {
    load() {
      try {
        return readProgress(storage.getItem(key));
      } catch {
        return null;
      }
    },
    save(progress) {
      try {
        storage.setItem(key, JSON.stringify(progress));
      } catch {
        throw new Error(STORAGE_FAILED);
      }
    },
  };
}

export type Plan = 'none' | 'retry' | 'resume' | 'offer';

// What the page does at start for this user.
export function firstTarvelsPlan(input: {
  windowLabel: string | undefined;
  progress: Progress | null;
  laneComplete: boolean;
  hasSharedStandardTarvel: boolean;
}): Plan {
  if (input.windowLabel !== 'main') return 'none';
  const p = input.progress;
  if (p?.answered) return 'retry';
  if (p && (p.made.length || p.pending.length)) return 'resume';
  if (!input.laneComplete || input.hasSharedStandardTarvel) return 'none';
  return 'offer';
}

export type MakeResult =
  | { state: 'made'; tarvelId: string; name: string; webUrl: string | null }
  | { state: 'failed'; message: string }
  | { state: 'unresolved'; message: string };

const FINAL_CODES = new Set(['invalid_name', 'folder_unavailable', 'not_signed_in', 'cli_missing']);

// What one `first_tarvels_make` answer means. `reconciling` is a retry of a
// make whose answer never arrived.
export function classifyMake(answer: unknown, chosenName: string, reconciling: boolean): MakeResult {
  if (!isObject(answer)) return { state: 'unresolved', message: 'Tarvels Desktop got no answer.' };
  const tarvelId = text(answer.tarvelId);
  if (answer.ok === true && tarvelId) {
    return { state: 'made', tarvelId, name: text(answer.tarvelName) ?? text(answer.name) ?? chosenName, webUrl: text(answer.webUrl) };
  }
  const code = text(answer.code);
  if (code === 'already_in_tarvel') {
    const d = isObject(answer.details) ? answer.details : {};
    const existing = text(d.tarvelId) ?? (isObject(d.tarvel) ? text(d.tarvel.id) : null);
    const created = text(d.createdTarvelId) ?? (isObject(d.createdTarvel) ? text(d.createdTarvel.id) : null);
    if (existing && !created && (d.via === 'record' || reconciling)) {
      const name = text(d.tarvelName) ?? (isObject(d.tarvel) ? text(d.tarvel.name) : null) ?? chosenName;
      return { state: 'made', tarvelId: existing, name, webUrl: text(d.webUrl) };
    }
    return { state: 'failed', message: 'it\'s already in a Tarvel' };
  }
  const message = text(answer.message) ?? 'the CLI couldn\'t finish';
  const final = reconciling ? code === 'invalid_name' : !!code && FINAL_CODES.has(code);
  return final ? { state: 'failed', message } : { state: 'unresolved', message };
}

export function unresolvedLine(name: string, message: string): string {
  return `${name}: ${message.replace(/\.\s*$/, '')}. Tarvels checks it again the next time you open it`;
}

export function failedLine(name: string, message: string): string {
  return `${name}: ${message}`;
}

export function makeButtonLabel(selected: number): string {
  return selected === 0 ? 'Pick a project' : `Make ${selected} Tarvel${plural(selected)}`;
}

// Folds one make result into the progress: made and failed entries leave the
// pending list, made ones join the made list once per tarvel.
export function recordResult(progress: Progress, entry: PendingEntry, result: MakeResult): Progress {
  const pending = progress.pending.filter((p) => p.candidate.path !== entry.candidate.path);
  if (result.state === 'unresolved') {
    return { ...progress, pending: [...pending, entry] };
  }
  if (result.state === 'failed') return { ...progress, pending };
  const made = progress.made.some((m) => m.tarvelId === result.tarvelId)
    ? progress.made
    : [
        ...progress.made,
        {
          tarvelId: result.tarvelId,
          name: result.name,
          path: entry.candidate.path,
          repository: entry.candidate.repository,
          tool: entry.candidate.tools[0] ?? 'claude_code',
          webUrl: result.webUrl,
        },
      ];
  return { ...progress, pending, made };
}

// Where "Set up first" goes: the tarvel's page with the parameters that
// open its set-up in the agent pane.
export function setUpFirstPath(made: MadeEntry, workspace: string, routeName: string | null): string {
  let base = `/${workspace}/tarvels/${encodeURIComponent(made.tarvelId)}`;
  if (routeName) {
    base = `/${workspace}/tarvels/${encodeURIComponent(routeName)}`;
  } else if (made.webUrl) {
    try {
      const path = new URL(made.webUrl, 'http://localhost').pathname;
      if (path.startsWith(`/${workspace}/tarvels/`) && path.length > `/${workspace}/tarvels/`.length) base = path;
    } catch {
      // An address that does not parse falls back to the item link.
    }
  }
  const query = new URLSearchParams({ agentPaneRun: 'tarvels-setup', agentPaneTarvel: made.tarvelId, agentPaneTool: made.tool });
  return `${base}?${query.toString()}`;
}
