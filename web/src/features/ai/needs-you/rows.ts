// Rows of the popover: a tarvel's problems, its apps' recent errors and the
// activity lane's open requests, each as one needs-you row.
import type { AppErrorSummary, AttentionItem, FixAction, HealthProblem, NeedsYouRow, RepairCard, RepairFix, RowAction, RowTarvel } from './types.ts';

export const DEFAULT_DETAILS: Readonly<Record<NeedsYouRow['kind'], string>> = {
  decision: 'Needs your decision',
  review: 'Needs your review',
  setup: 'Finish setting up',
  problem: 'Needs fixing',
};

export const ASK_A_TARVEL_ADMIN = 'Ask a Tarvel admin';

export const PROBLEM_ROW_PREFIX = 'problem:';

export function problemHref(tarvel: RowTarvel, problemId: string): string {
  return tarvel.href + '?needsYouProblem=' + encodeURIComponent(problemId);
}

function rowActionOf(a: FixAction): RowAction | null {
  switch (a.kind) {
    case 'in_place':
      return { label: a.label, kind: 'in_place', action: a.action, destructive: a.destructive, connectionId: a.connectionId };
    case 'settings':
    case 'agent_guidance':
      return { label: a.label, kind: a.kind, section: a.section };
    case 'open':
      return { label: a.label, kind: 'open', path: a.path };
    default:
      return null;
  }
}

// Step 3: problems with the popover's surface become rows.
export function problemRows(problems: readonly HealthProblem[], tarvel: RowTarvel, options: { checkedAt: string; canOpenAgentGuidance: boolean }): NeedsYouRow[] {
  const rows: NeedsYouRow[] = [];
  for (const p of problems) {
    if (!p.surfaces.includes('needs_you')) continue;
    if (p.id.startsWith('agent:') && !options.canOpenAgentGuidance) continue;
    const title = p.problem ? `${p.title}: ${p.problem}` : p.title;
    const actions = p.fix.actions;
    const canApply = p.fix.viewerCanApply;
    const askAdmins = canApply ? null : p.fix.askAdmins ?? ASK_A_TARVEL_ADMIN;
    const inPlace = canApply ? actions.filter((a) => a.kind === 'in_place') : [];
    const command = canApply ? actions.find((a) => a.kind === 'command') : undefined;
    const prompt = canApply ? actions.find((a) => a.kind === 'copy_prompt') : undefined;
    const pane = canApply ? actions.find((a) => a.kind === 'agent_pane') : undefined;
    const own = canApply ? actions.find((a) => a.kind === 'settings' || a.kind === 'agent_guidance' || a.kind === 'open') : undefined;
    const detail = askAdmins ? [p.detail, askAdmins + '.'].filter(Boolean).join(' ') : p.detail;
    rows.push({
      id: PROBLEM_ROW_PREFIX + p.id,
      title,
      kind: 'problem',
      href: problemHref(tarvel, p.id),
      detail: detail ?? DEFAULT_DETAILS.problem,
      severity: p.severity,
      explanation: detail,
      glyphType: '',
      blocking: false,
      unread: false,
      occurredAt: options.checkedAt,
      attentionEntityId: null,
      tarvel,
      problem: {
        problemId: p.id,
        integrationType: p.kind === 'connection' || p.kind === 'github_repository' ? p.integrationType : null,
        askAdmins,
        fix: inPlace[0] ? rowActionOf(inPlace[0]) : null,
        alternateFix: inPlace[1] ? rowActionOf(inPlace[1]) : null,
        command: command?.kind === 'command' ? { command: command.command, computer: command.computer } : null,
        prompt: prompt?.kind === 'copy_prompt' ? prompt.prompt : pane?.kind === 'agent_pane' ? pane.prompt : null,
        agentPanePath: pane?.kind === 'agent_pane' ? pane.path : null,
        action: own ? rowActionOf(own) : null,
        bulkAction: own?.kind === 'settings' ? 'Fix in Settings' : own?.kind === 'agent_guidance' ? 'Review all' : null,
      },
    });
  }
  return rows.map((row) => ({ ...row, glyphType: glyphOf(row) }));
}

export function glyphOf(row: NeedsYouRow): string {
  const integration = row.problem?.integrationType;
  if (integration) return integration;
  if (row.problem?.problemId.startsWith('delegation:')) return 'workstream';
  return 'skill';
}

const capitalised = (s: string) => s.charAt(0).toUpperCase() + s.slice(1);

function firstShortSentence(text: string | null): string | null {
  if (!text) return null;
  const match = /^(.*?[.!?])(\s|$)/.exec(text);
  const sentence = (match ? match[1] : text).trim();
  if (sentence.length === 0 || sentence.length > 60) return null;
  return sentence.replace(/\.$/, '');
}

// Step 4: what the popover writes for a row.
export function rowText(row: NeedsYouRow): { title: string; detail: string; severity: 'error' | null } {
  let title = row.title;
  let fault: string | null = null;
  const at = row.title.indexOf(': ');
  if (row.kind === 'problem' && at > 0) {
    title = row.title.slice(0, at);
    const rest = row.title.slice(at + 2);
    fault = row.problem?.problemId.startsWith('delegation:') ? rest : capitalised(rest);
  }
  const severity = row.severity === 'error' ? 'error' : null;
  if (row.kind !== 'problem' || !row.problem) return { title: row.title, detail: row.detail, severity };
  const p = row.problem;
  const lead = fault ?? firstShortSentence(row.explanation);
  let next: string;
  if (p.askAdmins) next = p.askAdmins;
  else if (p.fix && !(p.fix.destructive && p.command)) next = p.fix.label;
  else if (p.command) next = 'Run one command';
  else if (p.action) next = p.action.label;
  else next = 'Review';
  return { title, detail: [lead, next].filter(Boolean).join(' · '), severity };
}

export interface RepairHandlers {
  // Runs an in-place fix and answers its confirmation text.
  runFix(row: NeedsYouRow, fix: RowAction): Promise<string>;
  copy(text: string): Promise<void>;
  hrefOf(row: NeedsYouRow, action: RowAction): string | null;
}

// Step 5: the card an expanded problem row shows.
export function repairCardOf(row: NeedsYouRow, handlers: RepairHandlers, keep?: RepairFix): RepairCard | undefined {
  const p = row.problem;
  if (!p) return undefined;
  const computer = p.command?.computer ?? null;
  const asFix = (a: RowAction): RepairFix => {
    if (a.kind === 'in_place') return { label: a.label, does: null, kind: 'run', destructive: a.destructive, run: () => handlers.runFix(row, a) };
    return { label: a.label, does: null, kind: 'go', href: handlers.hrefOf(row, a) ?? undefined };
  };
  const fixes: RepairFix[] = [];
  const fixIsDestructiveBesideCommand = !!(p.fix?.destructive && p.command);
  if (p.fix && !fixIsDestructiveBesideCommand) fixes.push(asFix(p.fix));
  else if (p.prompt) {
    const text = p.prompt;
    fixes.push({ label: 'Copy prompt', does: 'Copies a prompt to paste into your AI, which improves it with you.', kind: 'copy', run: () => handlers.copy(text).then(() => 'Copied. Paste it into your AI.') });
  } else if (p.command) {
    const text = p.command.command;
    fixes.push({
      label: 'Copy command',
      does: computer ? `Copies the command to run on ${computer}.` : 'Copies the command to run on that computer.',
      kind: 'copy',
      run: () => handlers.copy(text).then(() => (computer ? `Copied. Run it on ${computer}.` : 'Copied. Run it on that computer.')),
    });
  } else if (p.action) fixes.push(asFix(p.action));
  if (fixes.length > 0) {
    if (keep) fixes.push(keep);
    else if (fixIsDestructiveBesideCommand && p.fix) fixes.push(asFix(p.fix));
    else if (p.prompt && p.agentPanePath) fixes.push({ label: 'Improve in the agent pane', does: 'Starts /tarvels-improve on it in the agent pane.', kind: 'go', href: p.agentPanePath });
    else if (p.alternateFix) fixes.push(asFix(p.alternateFix));
  }
  const why = p.askAdmins && row.explanation?.endsWith(p.askAdmins + '.') ? row.explanation.slice(0, -(p.askAdmins.length + 1)).trimEnd() || null : row.explanation;
  const { title } = rowText(row);
  return {
    headline: title,
    why,
    facts: [],
    command: p.command,
    fixes: p.askAdmins ? [] : fixes.slice(0, 2),
    askAdmins: p.askAdmins,
    advisory: p.askAdmins !== null,
  };
}

export function isAdvisory(row: NeedsYouRow): boolean {
  return row.kind === 'problem' && !!row.problem?.askAdmins;
}

const kindLabel = (kind: string | null): string => {
  if (!kind) return 'Runtime error';
  const words = kind.replace(/[_-]+/g, ' ').trim().toLowerCase();
  return words ? capitalised(words) : 'Runtime error';
};

// Step 7: one alert per app with recent runtime errors.
export function appErrorRows(errors: readonly AppErrorSummary[], tarvel: RowTarvel): NeedsYouRow[] {
  return errors.map((e) => {
    const label = kindLabel(e.latestKind);
    const capability = e.latestCapabilityName ?? e.latestCapabilityKey;
    const occurrences = e.totalOccurrences === 1 ? '1 occurrence' : `${e.totalOccurrences} occurrences`;
    return {
      id: 'app-errors:' + e.appId,
      title: e.title,
      kind: 'review',
      href: tarvel.href + '/artifacts/' + encodeURIComponent(e.appId),
      detail: `${occurrences} · ${capability ? `${label} in ${capability}` : label}`,
      severity: 'error',
      explanation: e.latestMessage ? `${label}: ${e.latestMessage}` : null,
      glyphType: 'app',
      blocking: false,
      unread: false,
      occurredAt: e.lastSeenAt,
      attentionEntityId: null,
      clearAction: { label: 'Dismiss', kind: 'dismiss-app-errors', id: e.appId },
      tarvel,
    };
  });
}

// The source key of a request to finish setting up a tarvel.
export const setupSourceKey = (tarvelId: string) => 'tarvel-setup:' + tarvelId;

const REVIEW_OVERRIDE = /^review-override:(rfo_[\w-]+)$/;
const AGENT_PANE_QUESTION = /^agent-pane-question:(aprun_\S+)$/;

function artifactPath(type: string | null): string {
  switch ((type ?? '').toLowerCase()) {
    case 'calendarevent':
    case 'calendar_event':
    case 'event':
      return '/events/';
    case 'file':
      return '/files/';
    case 'adapter':
      return '/types/integration/';
    default:
      return '/artifacts/';
  }
}

// Step 8: the open requests of one tarvel.
export function attentionRows(items: readonly AttentionItem[], tarvel: RowTarvel): NeedsYouRow[] {
  const rows: NeedsYouRow[] = [];
  const setupKey = setupSourceKey(tarvel.id);
  for (const item of items) {
    if (item.status !== 'open' || item.tarvel.id !== tarvel.id) continue;
    const common = {
      id: item.id,
      blocking: item.blocking,
      unread: item.unread,
      occurredAt: item.lastOccurredAt,
      attentionEntityId: item.entity.artifactId,
      severity: null,
      explanation: item.reason,
      glyphType: item.kind,
      tarvel,
    } as const;
    const override = item.sourceKey ? REVIEW_OVERRIDE.exec(item.sourceKey) : null;
    const thread = item.sourceType?.toLowerCase() === 'thread' ? item.sourceId : null;
    if (override) {
      rows.push({
        ...common,
        kind: 'decision',
        blocking: true,
        title: item.reason ?? item.entity.title ?? 'Review finding',
        detail: DEFAULT_DETAILS.decision,
        href: tarvel.href + '?needsYouDecision=' + encodeURIComponent(item.id),
        reviewOverrideId: override[1],
      });
    } else if (item.kind === 'decision' && thread) {
      rows.push({
        ...common,
        kind: 'decision',
        title: item.entity.title ?? 'Decision',
        detail: DEFAULT_DETAILS.decision,
        href: tarvel.href + '/threads/' + encodeURIComponent(thread),
        queueDecision: { rootMessageId: thread, queueName: item.reason ?? 'Decisions' },
      });
    } else if (item.sourceKey === setupKey) {
      rows.push({ ...common, kind: 'setup', title: item.entity.title ?? tarvel.name, detail: item.reason ?? 'Needs setup', href: tarvel.href + '/setup' });
    } else {
      const pane = item.sourceKey ? AGENT_PANE_QUESTION.exec(item.sourceKey) : null;
      const href = pane
        ? tarvel.href + '?agentPane=' + encodeURIComponent(pane[1])
        : thread
          ? tarvel.href + '/threads/' + encodeURIComponent(thread)
          : tarvel.href + artifactPath(item.entity.artifactType) + encodeURIComponent(item.entity.artifactId);
      rows.push({ ...common, kind: item.kind, title: item.entity.title ?? DEFAULT_DETAILS[item.kind], detail: DEFAULT_DETAILS[item.kind], href });
    }
  }
  return rows;
}
