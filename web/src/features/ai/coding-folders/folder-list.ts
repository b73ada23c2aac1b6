// What the folder list shows of the roots: the issues a person should act
// on, grouped; each folder's status line and badges; and the attention the
// layout marks on each tarvel.
import { actorOf, codexEnabled, issueIdentity, issueTitle, isMissing } from './issues.ts';
import type { HealthIssue, LocalRoot } from '@workspace/local-folders/index.ts';

export interface IssueMember {
  root: LocalRoot;
  issue: HealthIssue;
}

export interface IssueEntry {
  key: string;
  // "all-network" is the one entry that enables network access across
  // every open repository group at once.
  kind: 'issue' | 'all-network';
  title: string;
  // The first member's issue stands for the group (code, tool, detail).
  issue: HealthIssue;
  members: IssueMember[];
  groups: IssueEntry[];
  affectedFolders: string[];
  ignored: boolean;
  repairError: string | null;
  // The folder (or repository) the entry is about, as shown.
  place: string;
  line: string;
  failedNote: string | null;
}

export const ALL_NETWORK_TITLE = 'Enable network access in all repositories';
export const ALL_NETWORK_DIALOG_TITLE = 'Allow Tarvels to connect from Codex in all repositories';
export const REPAIR_FAILED_NOTE = 'Automatic repair failed. View details to retry.';

const isNetwork = (issue: HealthIssue) => issue.code === 'network_access_missing';
const labelOf = (root: LocalRoot) => root.displayName || root.inheritedFromRootDir || root.rootDir;
const repositoryOf = (root: LocalRoot) => root.codeSourceId || root.inheritedFromRootDir || root.rootDir;

// Issues the person is expected to act on, from folders that are there.
// One remembered from an earlier check stays listed: hidden, its dialog
// (which says when it was last seen) could never be opened, and it is
// never repaired unattended (its automatic repair is turned off).
export function personIssues(root: LocalRoot): HealthIssue[] {
  if (isMissing(root)) return [];
  return (root.healthIssues ?? []).filter((i) => actorOf(i) === 'person');
}

const count = (n: number, one: string, many: string) => (n === 1 ? one : many.replace('{n}', String(n)));

// The folders a member's issue is about: those it names, else its root.
export const foldersOf = (m: IssueMember): string[] => (m.issue.affectedFolders.length ? m.issue.affectedFolders : [m.root.rootDir]);

export const ALL_NETWORK_KEY = 'all-network';

// One entry over members that report the same problem.
export function entryOf(key: string, members: IssueMember[]): IssueEntry {
  const [first] = members;
  const affected = [...new Set(members.flatMap(foldersOf))];
  const repairError = members.find((m) => m.issue.repairError)?.issue.repairError ?? null;
  const network = isNetwork(first.issue);
  const place = network && affected.length > 1 ? labelOf(first.root) : first.issue.scopeRoot || labelOf(first.root);
  return {
    key,
    kind: 'issue',
    title: issueTitle(first.issue),
    issue: first.issue,
    members,
    groups: [],
    affectedFolders: affected,
    ignored: members.every((m) => m.issue.ignored === true),
    repairError,
    place,
    line: place + (affected.length > 1 ? ` · ${affected.length} folders` : ''),
    failedNote: repairError ? REPAIR_FAILED_NOTE : null,
  };
}

export function issueEntries(roots: readonly LocalRoot[]): IssueEntry[] {
  const byKey = new Map<string, IssueMember[]>();
  for (const root of roots) {
    for (const issue of personIssues(root)) {
      const key = isNetwork(issue) ? JSON.stringify([issue.code, repositoryOf(root), issue.ignored === true]) : issueIdentity(issue);
      const members = byKey.get(key) ?? [];
      members.push({ root, issue });
      byKey.set(key, members);
    }
  }
  const entries = [...byKey].map(([key, members]) => entryOf(key, members));
  const openNetwork = entries.filter((e) => isNetwork(e.issue) && !e.ignored);
  if (openNetwork.length > 1) {
    const folders = [...new Set(openNetwork.flatMap((e) => e.affectedFolders))];
    const line = `${count(folders.length, '1 folder', '{n} folders')} · ${count(openNetwork.length, '1 repository', '{n} repositories')}`;
    entries.push({
      key: ALL_NETWORK_KEY,
      kind: 'all-network',
      title: ALL_NETWORK_TITLE,
      issue: openNetwork[0].issue,
      members: openNetwork.flatMap((e) => e.members),
      groups: openNetwork,
      affectedFolders: folders,
      ignored: false,
      repairError: null,
      place: line,
      line,
      failedNote: null,
    });
  }
  return entries;
}

// Codex on, but its hooks could not be checked this time.
export function codexUnverified(root: LocalRoot): boolean {
  if (isMissing(root)) return false;
  if (root.codexHookHealth?.status === 'unavailable') return true;
  return (root.healthIssues ?? []).some((i) => i.tool === 'codex' && i.code === 'diagnostics_unavailable' && !i.lastObserved);
}

// The notice under the list, or null when every folder could be checked.
export function unverifiedNotice(roots: readonly LocalRoot[]): string | null {
  return unverifiedLine(roots.filter(codexUnverified).length);
}

// The same notice for a count of such folders.
export function unverifiedLine(count: number): string | null {
  if (count <= 0) return null;
  return `Tarvels wasn’t able to verify Codex hooks${count === 1 ? ' for this folder' : ` in ${count} folders`}. It will try again automatically.`;
}

export type StatusTone = 'error' | 'warning' | 'muted';

export interface StatusLine {
  tone: StatusTone;
  title: string;
  detail: string | null;
}

const reportsNoIssues = (root: LocalRoot) => !root.healthIssues || root.healthIssues.length === 0;
// A folder bound to a tarvel by the old setup, before bindings existed.
export const needsMigration = (root: LocalRoot) => Boolean(root.tarvelId) && !root.bindingId && !isMissing(root);

export function statusLine(root: LocalRoot): StatusLine | null {
  if (root.statusIssue === 'config_missing')
    return {
      tone: 'error',
      title: 'Tarvels setup is missing',
      detail: 'This folder exists, but its .tarvels/config.json file is gone. Open settings and save to recreate the setup, or remove the connection.',
    };
  if (isMissing(root))
    return {
      tone: 'error',
      title: 'Folder no longer exists',
      detail: "This Tarvel's link points at a folder that is no longer there. Clone it again or choose its new location, or disconnect it.",
    };
  if (root.statusIssue) return { tone: 'error', title: root.statusIssue, detail: null };
  const issues = personIssues(root);
  if (issues.length > 0) {
    const open = issues.find((i) => !i.ignored);
    if (open) return { tone: 'warning', title: issueTitle(open), detail: open.detail };
    return { tone: 'muted', title: 'Issue ignored', detail: 'You accepted this integration limitation. Open the ignored issue to restore attention.' };
  }
  const hook = reportsNoIssues(root) ? root.codexHookHealth?.status : undefined;
  if (hook === 'needs_setup')
    return { tone: 'warning', title: 'Codex hooks need setup', detail: 'Repair the Tarvels hook files for this folder, then review them in Codex if prompted.' };
  if (hook === 'needs_review')
    return { tone: 'warning', title: 'Codex hooks need review', detail: 'Open this folder in Codex, run /hooks, and approve the Tarvels handlers.' };
  if (needsMigration(root))
    return { tone: 'warning', title: 'Folder setup needs an update', detail: 'Open settings and save changes to migrate this folder to the current Tarvel binding.' };
  return null;
}

export type Attention = 'error' | 'warning';

export function bindingAttention(root: LocalRoot): Attention | null {
  if (!root.tarvelId) return null;
  if (root.stale || root.statusIssue) return 'error';
  if (personIssues(root).some((i) => !i.ignored)) return 'warning';
  const hook = reportsNoIssues(root) ? root.codexHookHealth?.status : undefined;
  if (hook === 'needs_review' || hook === 'needs_setup') return 'warning';
  return null;
}

// Per tarvel, the strongest attention of its folders.
export function tarvelAttention(roots: readonly LocalRoot[]): Map<string, Attention> {
  const map = new Map<string, Attention>();
  for (const root of roots) {
    const a = bindingAttention(root);
    if (!a || !root.tarvelId) continue;
    if (a === 'error' || !map.has(root.tarvelId)) map.set(root.tarvelId, a);
  }
  return map;
}

export interface Badge {
  text: string;
  detail: string | null;
}

export function badges(root: LocalRoot): Badge[] {
  const out: Badge[] = [];
  if (codexEnabled(root) && root.codexHookHealth?.status === 'not_added')
    out.push({
      text: 'Not added to Codex',
      detail: 'Tarvels installed the Codex hooks, but this folder is not a Codex project yet. Hook checks will begin after you add it to Codex.',
    });
  if (codexUnverified(root)) out.push({ text: 'Codex status unverified', detail: 'Tarvels will try again automatically.' });
  const ignored = personIssues(root).filter((i) => i.ignored).length;
  if (ignored > 0) out.push({ text: ignored === 1 ? '1 ignored issue' : `${ignored} ignored issues`, detail: null });
  return out;
}

// The layout polls sooner while something here waits on the person.
// Until the status of the command-line tools is known nothing counts.
export function attentionNeeded(roots: readonly LocalRoot[], installState: string | null): boolean {
  if (installState === null) return false;
  if (installState !== 'current') return true;
  return roots.some((r) => bindingAttention(r) !== null || (!r.stale && (!r.tarvelId || !r.bindingId)));
}

// The list refreshes hook health every few seconds while it shows folders
// whose older hook status still waits and who report no issues.
export function waitsOnHookStatus(roots: readonly LocalRoot[]): boolean {
  return roots.some((r) => reportsNoIssues(r) && (r.codexHookHealth?.status === 'needs_review' || r.codexHookHealth?.status === 'needs_setup'));
}

export interface LocalFolderOfTarvel {
  bindingId: string;
  displayName: string;
  rootDir: string;
  enabledTools: string[];
  codeSourceId: string | null;
  repositorySubpath: string | null;
  bindingRevision: number | null;
  stale: boolean;
  linkedWorktree: boolean;
}

// The folders of this computer bound to one tarvel, as its page lists them.
export function localFoldersOf(roots: readonly LocalRoot[], tarvelId: string): LocalFolderOfTarvel[] {
  return roots
    .filter((r) => r.tarvelId === tarvelId && r.bindingId)
    .map((r) => ({
      bindingId: r.bindingId!,
      displayName: r.displayName || r.rootDir,
      rootDir: r.rootDir,
      enabledTools: r.enabledTools ?? [],
      codeSourceId: r.codeSourceId ?? null,
      repositorySubpath: r.repositorySubpath ?? null,
      bindingRevision: r.bindingRevision ?? null,
      stale: isMissing(r),
      linkedWorktree: r.linkedWorktree === true,
    }));
}
