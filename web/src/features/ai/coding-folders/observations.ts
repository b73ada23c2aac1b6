// What each folder last reported, remembered so that a check that could
// not see a tool keeps showing what was seen before, and so that ignoring
// an issue of a folder that is gone does not outlive the folder.
import { healthKeys, issueIdentity, isMissing } from './issues.ts';
import { readHealthIssue } from './answers.ts';
import type { HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';

export type HealthMemory = (key: string, operation: 'read' | 'write', value: unknown) => Promise<unknown>;

const REMEMBERED_WHEN_UNSEEN = new Set(['project_trust', 'hook_review']);

const issuesOf = (v: unknown): HealthIssue[] =>
  Array.isArray(v) ? v.map(readHealthIssue).filter((i): i is HealthIssue => i !== null) : [];

// Answers the roots with their issues as the folder list shows them.
export async function applyObservations(roots: readonly LocalRoot[], memory: HealthMemory): Promise<LocalRoot[]> {
  const reportedByLive = new Set<string>();
  for (const root of roots) if (!isMissing(root)) for (const i of root.healthIssues ?? []) reportedByLive.add(issueIdentity(i));

  const out: LocalRoot[] = [];
  for (const root of roots) {
    const key = healthKeys.observation(root.rootDir);
    const remembered = issuesOf(await memory(key, 'read', null));
    if (isMissing(root)) {
      const dropped = [...remembered, ...(root.healthIssues ?? [])];
      const cleared = new Set<string>();
      for (const issue of dropped) {
        const id = issueIdentity(issue);
        if (reportedByLive.has(id) || cleared.has(id)) continue;
        cleared.add(id);
        if ((await memory(healthKeys.ignored(issue), 'read', null)) === true) await memory(healthKeys.ignored(issue), 'write', false);
      }
      if (remembered.length > 0 || root.healthIssues !== undefined) await memory(key, 'write', []);
      out.push({ ...root, healthIssues: [] });
      continue;
    }
    if (root.healthIssues === undefined) {
      out.push(root);
      continue;
    }
    let issues = root.healthIssues.map((i) => ({ ...i }));
    if (issues.some((i) => i.code === 'diagnostics_unavailable')) {
      const present = new Set(issues.map(issueIdentity));
      const back = remembered
        .filter((i) => REMEMBERED_WHEN_UNSEEN.has(i.code) && !present.has(issueIdentity(i)))
        .map((i) => ({ ...i, lastObserved: true, autoRepair: false }));
      issues = [...issues, ...back];
    }
    await memory(key, 'write', issues.map(stripMarks));
    const marked: HealthIssue[] = [];
    for (const issue of issues) {
      const ignored = (await memory(healthKeys.ignored(issue), 'read', null)) === true;
      const error = await memory(healthKeys.error(issue.fingerprint, root.rootDir), 'read', null);
      marked.push({ ...issue, ignored, repairError: typeof error === 'string' ? error : null });
    }
    out.push({ ...root, healthIssues: marked });
  }
  return out;
}

// The observation keeps what was seen, not what the person decided about it.
function stripMarks(issue: HealthIssue): HealthIssue {
  const { ignored: _ignored, repairError: _error, ...rest } = issue;
  void _ignored;
  void _error;
  return rest;
}
