// A tarvel's health problems from its pane data, by the same rules the
// service uses for the popover. Each source is either loaded or named in
// `unavailable`; problems come out stably with every error first.
import { syncProblemOf, type RecordTypeSync } from './sync-state.ts';
import type { Audience, FixAction, HealthProblem, IntegrationType, InPlaceAction, ProblemKind, Surface } from './types.ts';

export const SOURCE_NAMES = [
  'shared_objects', 'github', 'computers', 'memory', 'delegations', 'adapters', 'app_runs', 'bots', 'skills', 'skill_grades', 'pages', 'record_type_syncs',
] as const;

export interface ConnectionSource {
  id: string;
  displayName: string;
  resourceKind: string;
  // The connection's recovery state.
  recovery: { tone: 'attention' | 'ok' | string; label: string; message: string; actions: { action: InPlaceAction; label: string; destructive?: boolean }[] };
}

export interface RepositorySource {
  id: string;
  fullName: string;
  coverage: string;
  health: { tone: string; label: string; message: string };
}

export interface PersonIssue {
  tool: string;
  code: string;
  detail: string;
  fixCommand: string | null;
}

export interface ComputerFolder {
  id: string;
  name: string;
  tarvelId: string;
  statusIssue: 'folder_missing' | 'config_missing' | null;
  issues: PersonIssue[];
}

export interface ComputerSource {
  id: string;
  name: string;
  isContainer: boolean;
  lastSeenAt: string;
  folders: ComputerFolder[];
  // Distinct setup problems it reported before it went quiet.
  reportedIssueCount: number;
}

export interface MemoryStoreSource {
  id: string;
  tool: string;
  device: string;
  status: string;
  scope: 'global' | 'folder';
  storeKey: string;
  folderName: string | null;
  folderTarvelId: string | null;
  backupFileCount: number;
}

export interface DelegationSource {
  id: string;
  tool: string;
  status: string;
  subject: string | null;
  errorSource: string | null;
  errorMessage: string | null;
  createdAt: string;
  finishedAt: string | null;
  threadPath: string | null;
}

export interface AdapterSecretSource {
  adapterId: string;
  adapterName: string;
  slot: string;
  health: 'bound' | 'unbound' | 'unhealthy' | 'revoked' | string;
  credentialKind: string;
  lastErrorCode: string | null;
}

export interface AppRunsSource {
  appId: string;
  title: string;
  failedRunsLast24h: number;
  lastError: string | null;
}

export interface BotSource {
  id: string;
  title: string;
  authorizationRequired: boolean;
  authorizationReason: string | null;
  latestRunStatus: string | null;
}

export interface UnusedSkillSource {
  skill: { id: string; slug: string; title: string };
  createdAt: string;
  lastRunAt: string | null;
}

export interface SkillGradeSource {
  skillId: string;
  title: string;
  flagged: boolean;
  version: number;
  weakAxes: string[];
  viewerCreatedOrEdited: boolean;
  prompt: string;
}

export interface PageBindingSource {
  pageId: string;
  title: string;
  isRecordView: boolean;
  sourceChanged: boolean;
  messages: string[];
}

export interface HealthSources {
  now: number;
  viewerCanConfigure: boolean;
  viewerIsWorkspaceAdmin: boolean;
  isViewersOwnTarvel: boolean;
  tarvelId: string;
  admins: { userId: string; name: string | null }[];
  connections?: ConnectionSource[];
  github?: RepositorySource[];
  computers?: ComputerSource[];
  memory?: MemoryStoreSource[];
  delegations?: DelegationSource[];
  adapters?: AdapterSecretSource[];
  appRuns?: AppRunsSource[];
  bots?: BotSource[];
  skills?: UnusedSkillSource[];
  skillGrades?: SkillGradeSource[];
  pages?: PageBindingSource[];
  recordTypeSyncs?: RecordTypeSync[];
}

const DAY = 86_400_000;
const HOURS_6 = 6 * 3_600_000;

export function canApply(audience: Audience, s: Pick<HealthSources, 'viewerCanConfigure' | 'viewerIsWorkspaceAdmin'>): boolean {
  if (audience === 'member' || audience === 'self') return true;
  if (audience === 'tarvel_admin') return s.viewerCanConfigure;
  return s.viewerIsWorkspaceAdmin;
}

export function askAdminsText(admins: readonly { name: string | null }[]): string {
  const names = admins.slice(0, 5).map((a) => a.name).filter((n): n is string => !!n).slice(0, 2);
  return names.length > 0 ? 'Ask ' + names.join(' or ') : 'Ask a Tarvel admin';
}

export function folderList(folders: readonly string[]): string {
  if (folders.length <= 1) return folders[0] ?? '';
  if (folders.length === 2) return `${folders[0]} and ${folders[1]}`;
  if (folders.length === 3) return `${folders[0]}, ${folders[1]} and ${folders[2]}`;
  return `${folders[0]}, ${folders[1]} and ${folders.length - 2} more`;
}

export function toolName(tool: string): string {
  const t = tool.toLowerCase();
  if (t === 'codex') return 'Codex';
  if (t === 'claude') return 'Claude Code';
  return tool;
}

export function integrationOfResource(kind: string): IntegrationType {
  const k = kind.toLowerCase();
  if (k.startsWith('slack')) return 'slack';
  if (k.startsWith('discord')) return 'discord';
  if (k.startsWith('drive')) return 'google_drive';
  if (k.endsWith('calendar')) return 'google_calendar';
  return 'email';
}

function connectionsSegment(type: IntegrationType): string | null {
  if (type === 'google_drive' || type === 'google_calendar') return 'google';
  if (type === 'adapter') return null;
  return type;
}

// The command and sentence of one computer's grouped person issues.
export function computerInstruction(computer: string, code: string, issues: readonly PersonIssue[], folders: readonly string[]): { command: string | null; sentence: string | null } {
  const fixes = issues.map((i) => i.fixCommand);
  const same = fixes.length > 0 && fixes.every((f) => f !== null && f === fixes[0]) ? fixes[0] : null;
  let command: string | null = null;
  if (same && (issues.length === 1 || same.startsWith('tarvels hooks '))) command = same;
  else if (code === 'config_conflict' || fixes.some((f) => f !== null)) command = 'tarvels doctor --all';
  if (!command) return { command: null, sentence: null };
  if (code === 'config_conflict') return { command, sentence: `Run the command on ${computer} to see where and how to fix it.` };
  if (command.startsWith('tarvels hooks ') || command.includes('--all')) return { command, sentence: `Run the command on ${computer}.` };
  return { command, sentence: `Run the command in ${folderList(folders)} on ${computer}.` };
}

interface Draft {
  id: string;
  kind: ProblemKind;
  severity: 'error' | 'warning';
  title: string;
  problem: string | null;
  detail: string | null;
  surfaces: Surface[];
  audience: Audience;
  actions: FixAction[];
  scope?: 'tarvel' | 'viewer';
  integrationType?: IntegrationType | null;
  subject?: { kind: string; id: string } | null;
  command?: string | null;
}

function computerSide(d: Omit<Draft, 'audience'>, computer: string | null, section: 'agent' | 'memory'): Draft {
  const actions: FixAction[] = [];
  if (d.command) actions.push({ kind: 'command', label: 'Run one command', command: d.command, computer });
  actions.push(...d.actions, { kind: 'agent_guidance', label: 'Open Your agents', section });
  return { ...d, audience: 'self', actions };
}

export function healthProblems(s: HealthSources): { problems: HealthProblem[]; unavailable: string[] } {
  const unavailable: string[] = [];
  const drafts: Draft[] = [];
  const need = <T,>(name: (typeof SOURCE_NAMES)[number], list: T[] | undefined): T[] => {
    if (list === undefined) unavailable.push(name);
    return list ?? [];
  };

  for (const c of need('shared_objects', s.connections)) {
    if (c.recovery.tone !== 'attention') continue;
    const type = integrationOfResource(c.resourceKind);
    const actions: FixAction[] = c.recovery.actions
      .filter((a) => a.action !== 'reconnect_slack' || s.viewerIsWorkspaceAdmin)
      .map((a) => ({ kind: 'in_place', label: a.label, action: a.action, destructive: a.destructive, connectionId: c.id }));
    const segment = connectionsSegment(type);
    if (segment) actions.push({ kind: 'open', label: 'Fix in Connections', path: '/connections/' + segment });
    drafts.push({ id: c.id, kind: 'connection', severity: 'error', title: c.displayName, problem: c.recovery.label, detail: c.recovery.message, surfaces: ['needs_you'], audience: 'tarvel_admin', actions, integrationType: type, subject: { kind: 'sharedObject', id: c.id } });
  }

  for (const r of need('github', s.github)) {
    if (r.coverage === 'url_only' || r.health.tone !== 'attention') continue;
    drafts.push({ id: r.id, kind: 'github_repository', severity: 'error', title: r.fullName, problem: r.health.label, detail: r.health.message, surfaces: ['needs_you'], audience: 'tarvel_admin', actions: [{ kind: 'open', label: 'Fix in Connections', path: '/connections/github' }], integrationType: 'github', subject: { kind: 'codeSource', id: r.id } });
  }

  for (const c of need('computers', s.computers)) {
    const folders = c.folders.filter((f) => f.tarvelId === s.tarvelId);
    if (folders.length === 0) continue;
    const seen = Date.parse(c.lastSeenAt);
    const days = Math.max(1, Math.floor((s.now - seen) / DAY));
    const quiet = !c.isContainer && s.now - seen > 3 * DAY && s.now - seen <= 30 * DAY;
    const subject = { kind: 'computer', id: c.id };
    if (quiet) {
      const k = c.reportedIssueCount;
      const also = k === 1 ? ' It also reported a setup problem before it went quiet; the command fixes or shows it.' : k > 1 ? ` It also reported ${k} setup problems before it went quiet; the command fixes or shows them.` : '';
      drafts.push(
        computerSide(
          {
            id: 'agent:cli-quiet:' + c.id, kind: 'computer_quiet', severity: 'warning', title: c.name, problem: `not heard from in ${days} days`,
            detail: `Tarvels hooks or sign-in on ${c.name} may be broken, or it is off. Next time you use it, run the command there.` + also,
            surfaces: [], command: 'tarvels doctor --all --fix', subject,
            actions: [{ kind: 'in_place', label: `Forget ${c.name}`, action: 'forget_computer', destructive: true }],
          },
          c.name,
          'agent',
        ),
      );
      continue;
    }
    for (const f of folders) {
      if (f.statusIssue === 'folder_missing') {
        drafts.push(computerSide({
          id: f.id, kind: 'folder_problem', severity: 'error', title: `${f.name} isn't on ${c.name} anymore`, problem: 'Folder connection broken',
          detail: `This Tarvel's link to ${f.name} points at a folder that is no longer there. In Tarvels Desktop on ${c.name}, choose its new location or clone it again, or disconnect it. From a terminal there: run \`tarvels init\` in its new location.`,
          surfaces: ['needs_you'], actions: [], subject,
        }, c.name, 'agent'));
      } else if (f.statusIssue === 'config_missing') {
        drafts.push(computerSide({
          id: f.id, kind: 'folder_problem', severity: 'warning', title: `${f.name} on ${c.name}`, problem: 'Folder settings missing',
          detail: `This folder's Tarvels settings are missing. Run the command in ${f.name} on ${c.name}.`, surfaces: ['needs_you'], command: 'tarvels init', actions: [], subject,
        }, c.name, 'agent'));
      }
    }
    const groups = new Map<string, { tool: string; code: string; issues: PersonIssue[]; folders: string[] }>();
    for (const f of folders) {
      for (const issue of f.issues) {
        const key = issue.tool.toLowerCase() + '\u0000' + issue.code;
        const g = groups.get(key) ?? { tool: issue.tool, code: issue.code, issues: [], folders: [] };
        g.issues.push(issue);
        if (!g.folders.includes(f.name)) g.folders.push(f.name);
        groups.set(key, g);
      }
    }
    for (const g of groups.values()) {
      const where = folderList(g.folders);
      const lead = g.code === 'config_conflict' ? `A Tarvels setting conflicts with ${toolName(g.tool)}'s configuration in ${where}.` : `In ${where}: ${g.issues[0].detail}`;
      const { command, sentence } = computerInstruction(c.name, g.code, g.issues, g.folders);
      drafts.push(computerSide({
        id: `agent:cli-health:${c.id}:${g.tool.toLowerCase()}:${g.code}`, kind: 'computer_problem', severity: 'warning', title: c.name, problem: null,
        detail: sentence ? `${lead} ${sentence}` : lead, surfaces: ['needs_you'], command, actions: [], subject,
      }, c.name, 'agent'));
    }
  }

  for (const m of need('memory', s.memory)) {
    if (m.status !== 'RESTORE_AVAILABLE') continue;
    if (!s.isViewersOwnTarvel && !(m.scope === 'folder' && m.folderTarvelId === s.tarvelId)) continue;
    const store = m.scope === 'global' ? 'Global memory' : m.folderName || m.storeKey.split('-').filter(Boolean).pop() || 'Project folder';
    drafts.push(computerSide({
      id: 'agent:agent-memory:' + m.id, kind: 'memory_restore', severity: 'warning', title: `${toolName(m.tool)} memory on ${m.device}`, problem: 'restore available',
      detail: `${store} looks wiped on ${m.device}. Its backup still holds ${m.backupFileCount} ${m.backupFileCount === 1 ? 'file' : 'files'}.`,
      surfaces: ['needs_you'], command: `tarvels memory restore --store ${m.id}`, actions: [],
    }, m.device, 'memory'));
  }

  const delegations = need('delegations', s.delegations);
  for (const d of delegations) {
    if (d.status !== 'failed' && d.status !== 'expired') continue;
    const at = Date.parse(d.finishedAt ?? d.createdAt);
    if (!(s.now - at <= HOURS_6)) continue;
    const later = delegations.some((o) => o.status === 'completed' && o.tool.toLowerCase() === d.tool.toLowerCase() && Date.parse(o.finishedAt ?? o.createdAt) > at);
    if (later) continue;
    drafts.push({
      id: 'delegation:' + d.id, kind: 'delegation_failed', severity: d.errorSource === 'provider' ? 'warning' : 'error', scope: 'viewer',
      title: `${toolName(d.tool)} couldn't answer` + (d.subject ? `: ${d.subject}` : ''), problem: null, detail: d.errorMessage, surfaces: ['needs_you'], audience: 'self',
      actions: d.threadPath ? [{ kind: 'open', label: 'Open thread', path: d.threadPath }] : [],
      subject: d.threadPath ? { kind: 'thread', id: d.id } : null,
    });
  }

  const STATUS_TEXT: Record<string, string> = { unbound: 'needs a value', unhealthy: 'failed its last check', revoked: 'was revoked' };
  for (const a of need('adapters', s.adapters)) {
    if (!Object.hasOwn(STATUS_TEXT, a.health)) continue;
    const path = `/types/integration/${a.adapterId}?tab=secrets&secret=${a.adapterId}:${a.slot}`;
    const subject = { kind: 'adapterSecret', id: `${a.adapterId}:${a.slot}` };
    if (a.credentialKind === 'oauth2_public_native' && a.lastErrorCode === 'REAUTHORIZATION_REQUIRED') {
      drafts.push({
        id: `adapter-sign-in:${a.adapterId}:${a.slot}`, kind: 'adapter_secret', severity: 'error', title: a.adapterName, problem: `${a.slot} sign-in expired`,
        detail: 'The provider refused the saved sign-in, so calls that use it stop until it is reconnected.', surfaces: ['needs_you', 'apps_rail'], audience: 'tarvel_admin',
        actions: [
          { kind: 'command', label: 'Reconnect', command: `tarvels artifact adapter connect --id ${a.adapterId} --slot ${a.slot}`, computer: null },
          { kind: 'open', label: 'Reconnect', path },
        ],
        integrationType: 'adapter', subject,
      });
    } else {
      drafts.push({
        id: `adapter-secret:${a.adapterId}:${a.slot}`, kind: 'adapter_secret', severity: 'error', title: a.adapterName, problem: `${a.slot} ${STATUS_TEXT[a.health]}`, detail: null,
        surfaces: ['apps_rail'], audience: 'tarvel_admin', actions: [{ kind: 'open', label: 'Set on the adapter', path }], integrationType: 'adapter', subject,
      });
    }
  }

  for (const r of need('app_runs', s.appRuns)) {
    if (r.failedRunsLast24h < 3) continue;
    drafts.push({ id: r.appId, kind: 'app_failing', severity: 'warning', title: r.title, problem: `${r.failedRunsLast24h} failed runs today`, detail: r.lastError, surfaces: ['apps_rail'], audience: 'member', actions: [{ kind: 'open', label: 'Open the App', path: '/artifacts/' + r.appId }], subject: { kind: 'app', id: r.appId } });
  }

  for (const b of need('bots', s.bots)) {
    const problem = b.authorizationRequired ? 'needs authorization' : b.latestRunStatus === 'FAILED' ? 'last run failed' : b.latestRunStatus === 'AWAITING_CONFIRMATION' ? 'waiting for confirmation' : null;
    if (!problem) continue;
    drafts.push({ id: b.id, kind: 'bot_stalled', severity: 'warning', title: b.title, problem, detail: b.authorizationRequired ? b.authorizationReason : null, surfaces: ['apps_rail'], audience: 'member', actions: [{ kind: 'open', label: 'Open the bot', path: '/triggers/' + b.id }], subject: { kind: 'bot', id: b.id } });
  }

  for (const k of need('skills', s.skills)) {
    const last = k.lastRunAt ? Date.parse(k.lastRunAt) : null;
    const created = Date.parse(k.createdAt);
    const idleDays = (since: number) => Math.max(1, Math.floor((s.now - since) / DAY));
    const label = last !== null ? `not run in ${idleDays(last)} days` : s.now - created < 90 * DAY ? `not run in ${idleDays(created)} days` : 'not run in 90+ days';
    drafts.push({ id: 'prune:' + k.skill.id, kind: 'skill_unused', severity: 'warning', title: '/' + k.skill.slug, problem: label, detail: null, surfaces: [], audience: 'member', actions: [{ kind: 'open', label: 'Archive or keep', path: '/artifacts/' + k.skill.id }], subject: { kind: 'skill', id: k.skill.id } });
  }

  for (const g of need('skill_grades', s.skillGrades)) {
    if (!g.flagged || !(s.viewerCanConfigure || g.viewerCreatedOrEdited)) continue;
    drafts.push({
      id: 'skill-grade:' + g.skillId, kind: 'skill_needs_improvement', severity: 'warning', title: g.title, problem: null,
      detail: g.weakAxes.length > 0 ? `Version ${g.version} · weakest: ${g.weakAxes.join(', ')}` : `Version ${g.version}`, surfaces: ['needs_you'], audience: 'member',
      actions: [{ kind: 'copy_prompt', label: 'Copy prompt', prompt: g.prompt }, { kind: 'agent_pane', label: 'Improve in the agent pane', prompt: g.prompt, path: null }],
      subject: { kind: 'skill', id: g.skillId },
    });
  }

  for (const p of need('pages', s.pages)) {
    if (!p.sourceChanged) continue;
    drafts.push({
      id: 'page-binding:' + p.pageId, kind: 'page_binding', severity: 'warning', title: p.title, problem: p.isRecordView ? 'Record view\'s source changed' : 'Page\'s source changed',
      detail: p.messages[0] ?? 'Something this page reads changed, so part of it no longer draws.', surfaces: ['needs_you'], audience: 'member',
      actions: [{ kind: 'open', label: 'Repair with my AI', path: '/artifacts/' + p.pageId }], subject: { kind: 'tarvelPage', id: p.pageId },
    });
  }

  for (const y of need('record_type_syncs', s.recordTypeSyncs)) {
    const found = syncProblemOf(y, s.now);
    if (!found) continue;
    drafts.push({
      id: 'record-type-sync:' + y.id, kind: 'record_type_sync', severity: found.severity, title: y.recordTypeName, problem: found.problem, detail: found.detail,
      surfaces: found.surfaced ? ['needs_you'] : [], audience: 'tarvel_admin', actions: [{ kind: 'open', label: found.nextStep, path: '/types/record/' + y.recordTypeId }],
      subject: { kind: 'recordType', id: y.recordTypeId },
    });
  }

  const ask = askAdminsText(s.admins);
  const problems = drafts.map((d): HealthProblem => {
    const viewerCanApply = canApply(d.audience, s);
    return {
      id: d.id, kind: d.kind, scope: d.scope ?? 'tarvel', severity: d.severity, title: d.title, problem: d.problem, detail: d.detail, surfaces: d.surfaces,
      integrationType: d.integrationType ?? null, subject: d.subject ?? null, nextStep: d.actions[0]?.label ?? 'Review', command: d.command ?? null,
      fix: { audience: d.audience, viewerCanApply, askAdmins: viewerCanApply ? null : ask, actions: d.actions },
    };
  });
  // Stable: every error before every warning, each in its source's order.
  problems.sort((a, b) => (a.severity === b.severity ? 0 : a.severity === 'error' ? -1 : 1));
  return { problems, unavailable };
}
