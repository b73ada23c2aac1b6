// Mending known folder problems without asking, inside every load: each
// issue in each folder at most once (a claim in the health memory), Codex
// hook problems folder by folder, other problems in batches of 64, and
// Codex network access one folder at a time until a re-listing shows it on.
import { codexEnabled, healthKeys } from './issues.ts';
import type { HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';

export const REPAIR_BATCH = 64;

// Folder lists as the repair commands take them, at most 64 at a time.
export function inBatches<T>(items: readonly T[]): T[][] {
  const out: T[][] = [];
  for (let at = 0; at < items.length; at += REPAIR_BATCH) out.push(items.slice(at, at + REPAIR_BATCH));
  return out;
}
export const NETWORK_TRIES = 3;
export const REPAIR_FAILED = 'Repair failed.';
export const FOLDER_GONE = 'The coding folder is no longer available.';
export const NETWORK_UNVERIFIED = 'Could not verify Codex network access. Review the Codex configuration and retry.';
export const NETWORK_STILL_OFF = 'Codex network access is still off. Review the current network choice and retry.';

export interface RepairResult {
  rootDir: string;
  repaired?: boolean;
  error?: string | null;
}

export interface AutoRepairPorts {
  health(key: string, operation: 'read' | 'write' | 'claim', value: unknown): Promise<unknown>;
  repairCodexHooks(rootDirs: string[], options: { codexNetworkAccess: 'enable' | 'preserve'; preserveCommandAccess: true }): Promise<RepairResult[]>;
  repairFolderIssue(rootDirs: string[], tool: string, code: string): Promise<RepairResult[]>;
  // The roots as the program lists them now (the workspace's only).
  relist(): Promise<LocalRoot[]>;
}

export interface AutoRepairOutcome {
  roots: LocalRoot[];
  repaired: boolean;
}

interface Target {
  root: LocalRoot;
  issue: HealthIssue;
}

const thrownText = (e: unknown) => (e instanceof Error ? e.message : typeof e === 'string' ? e : REPAIR_FAILED);

const eligible = (root: LocalRoot, issue: HealthIssue) => root.integrationsExplicit === true && issue.autoRepair && root.stale !== true;

// A folder whose person kept Codex away from the network is never asked to
// open it, by a save or by a repair.
const networkAllowed = (root: LocalRoot) => root.codexNetworkAccessOptOut !== true;

export async function runAutoRepair(roots: readonly LocalRoot[], ports: AutoRepairPorts): Promise<AutoRepairOutcome> {
  const isIgnored = async (issue: HealthIssue) => (await ports.health(healthKeys.ignored(issue), 'read', null)) === true;
  const claim = async (issue: HealthIssue) => (await ports.health(healthKeys.repairClaim(issue.scopeRoot, issue.fingerprint), 'claim', null)) === true;
  const writeError = (t: Target, error: string | null) => ports.health(healthKeys.error(t.issue.fingerprint, t.root.rootDir), 'write', error);

  const codexNow: Target[] = [];
  const groups = new Map<string, Target[]>();
  for (const root of roots) {
    for (const issue of root.healthIssues ?? []) {
      if (!eligible(root, issue)) continue;
      if (await isIgnored(issue)) continue;
      const network = issue.code === 'network_access_missing';
      if (!network && !(await claim(issue))) continue;
      if (issue.tool === 'codex' && !network && !issue.code.startsWith('recording_')) {
        codexNow.push({ root, issue });
        continue;
      }
      const key = JSON.stringify([issue.tool, issue.code]);
      const group = groups.get(key) ?? [];
      if (!group.some((t) => t.root.rootDir === root.rootDir)) group.push({ root, issue });
      groups.set(key, group);
    }
  }

  let repaired = false;
  // The newest listing, when nothing was repaired after it was taken.
  let listedAfter: LocalRoot[] | null = null;
  const noteRepaired = () => {
    repaired = true;
    listedAfter = null;
  };

  for (const t of codexNow) {
    let error: string | null;
    try {
      const results = await ports.repairCodexHooks([t.root.rootDir], { codexNetworkAccess: 'preserve', preserveCommandAccess: true });
      const failed = results.find((r) => r.repaired !== true);
      error = failed ? failed.error || REPAIR_FAILED : null;
      if (results.some((r) => r.repaired === true)) noteRepaired();
    } catch (e) {
      error = thrownText(e);
    }
    await writeError(t, error);
  }

  for (const group of groups.values()) {
    const [{ issue }] = group;
    if (issue.code === 'network_access_missing') {
      const listed = await repairNetworkGroup(group, ports, { isIgnored, claim, writeError }, noteRepaired);
      if (listed) listedAfter = listed;
      continue;
    }
    for (const batch of inBatches(group)) {
      try {
        const results = await ports.repairFolderIssue(
          batch.map((t) => t.root.rootDir),
          issue.tool,
          issue.code,
        );
        if (results.some((r) => r.repaired === true)) noteRepaired();
        for (const t of batch) {
          const r = results.find((x) => x.rootDir === t.root.rootDir);
          await writeError(t, r?.repaired === true ? null : r?.error || REPAIR_FAILED);
        }
      } catch (e) {
        for (const t of batch) await writeError(t, thrownText(e));
      }
    }
  }

  if (!repaired) return { roots: [...roots], repaired: false };
  return { roots: listedAfter ?? (await ports.relist()), repaired: true };
}

interface Memory {
  isIgnored(issue: HealthIssue): Promise<boolean>;
  claim(issue: HealthIssue): Promise<boolean>;
  writeError(t: Target, error: string | null): Promise<unknown>;
}

const reports = (root: LocalRoot | undefined, issue: HealthIssue) =>
  (root?.healthIssues ?? []).some((i) => i.code === issue.code && i.tool === issue.tool);
// Codex is on there, but the latest check can't say whether the network is.
const unverifiable = (root: LocalRoot | undefined) =>
  root !== undefined &&
  codexEnabled(root) &&
  root.stale !== true &&
  (root.healthIssues === undefined || root.healthIssues.some((i) => i.tool === 'codex' && i.code === 'config_conflict'));

// Answers the listing it took after its last successful repair, if any.
async function repairNetworkGroup(group: Target[], ports: AutoRepairPorts, memory: Memory, noteRepaired: () => void): Promise<LocalRoot[] | null> {
  const targets = group.filter((t) => networkAllowed(t.root) && (t.issue.tool !== 'codex' || codexEnabled(t.root)));
  const own = new Map<string, string | null>();
  const tried: Target[] = [];
  let groupError: string | null = null;
  let ending: 'success' | 'failure' | null = null;
  let listed: LocalRoot[] | null = null;

  for (const t of targets) {
    if (tried.length >= NETWORK_TRIES) break;
    if (await memory.isIgnored(t.issue)) continue;
    if (!(await memory.claim(t.issue))) continue;
    tried.push(t);
    let results: RepairResult[];
    try {
      results =
        t.issue.tool === 'codex'
          ? await ports.repairCodexHooks([t.root.rootDir], { codexNetworkAccess: 'enable', preserveCommandAccess: true })
          : await ports.repairFolderIssue([t.root.rootDir], t.issue.tool, t.issue.code);
    } catch (e) {
      own.set(t.root.rootDir, thrownText(e));
      groupError = thrownText(e);
      ending = 'failure';
      break;
    }
    const result = results.find((r) => r.rootDir === t.root.rootDir) ?? results[0];
    if (result?.repaired !== true) {
      const error = result?.error || REPAIR_FAILED;
      own.set(t.root.rootDir, error);
      if (error === FOLDER_GONE) continue;
      groupError = error;
      ending = 'failure';
      break;
    }
    noteRepaired();
    own.set(t.root.rootDir, null);
    listed = await ports.relist();
    const now = new Map(listed.map((r) => [r.rootDir, r]));
    const stillOff = targets.filter((x) => reports(now.get(x.root.rootDir), x.issue));
    const unknown = targets.filter((x) => unverifiable(now.get(x.root.rootDir)));
    if (stillOff.length === 0 && unknown.length === 0) {
      ending = 'success';
      groupError = null;
      break;
    }
    groupError = stillOff.length === 0 ? NETWORK_UNVERIFIED : NETWORK_STILL_OFF;
  }

  if (ending !== null) {
    for (const t of targets) {
      const dir = t.root.rootDir;
      await memory.writeError(t, own.has(dir) ? (own.get(dir) ?? null) : ending === 'success' ? null : groupError);
    }
  } else {
    for (const t of tried) {
      const mine = own.get(t.root.rootDir);
      await memory.writeError(t, mine === undefined || mine === null ? groupError : mine);
    }
  }
  return listed;
}
