// What the App properties page says about an App: its reach at a glance,
// who can open it, what it is connected to, its style preset and what its
// workflow runs wait for. Pure, so the page only draws the answers.

export type Verb = 'reads' | 'adds' | 'edits' | 'deletes' | 'sends';

const VERBS: readonly Verb[] = ['reads', 'adds', 'edits', 'deletes', 'sends'];
const VERB_LABELS: Readonly<Record<Verb, string>> = { reads: 'Reads', adds: 'Adds', edits: 'Edits', deletes: 'Deletes', sends: 'Sends' };

export interface AccessConnection {
  itemType: string;
  itemId?: string | null;
  kind?: string | null;
  details?: string | null;
  verbs: readonly string[];
  outside: boolean;
  live: boolean;
  ownOnly: boolean;
  asksFirst: boolean;
}

export interface AccessSummary {
  connections: readonly AccessConnection[];
  creates: readonly { what: string; where?: string | null }[];
  sendsOutside: boolean;
  workspaceOnlyReason?: string | null;
}

export const NOT_CONNECTED = "Isn't connected to anything, so it can't read or change anything in Tarvels.";
export const WORKSPACE_ONLY = "Can't be shared outside the workspace.";

// Known verbs only, each once, in reading order.
function verbsOf(verbs: readonly string[]): Verb[] {
  return VERBS.filter((v) => verbs.includes(v));
}

// "Reads", "Reads and edits", "Reads, adds and edits".
export function verbsSentence(verbs: readonly string[]): string {
  const known = verbsOf(verbs).map((v, i) => (i === 0 ? VERB_LABELS[v] : v));
  if (known.length <= 1) return known[0] ?? '';
  return known.slice(0, -1).join(', ') + ' and ' + known.at(-1);
}

export function connectionName(connection: Pick<AccessConnection, 'details' | 'itemType'>): string {
  return connection.details?.trim() || connection.itemType;
}

export interface GlanceLine {
  key: string;
  label: string;
  items: string[];
}

// One line per verb the App uses, naming what it uses it on, then what it
// makes and whether anything leaves Tarvels.
export function atAGlance(summary: AccessSummary): GlanceLine[] {
  const lines: GlanceLine[] = VERBS.map((verb) => ({
    key: verb,
    label: VERB_LABELS[verb],
    items: [...new Set(summary.connections.filter((c) => c.verbs.includes(verb)).map(connectionName))],
  })).filter((line) => line.items.length > 0);
  if (summary.creates.length > 0) {
    lines.push({ key: 'creates', label: 'Makes new things', items: summary.creates.map((c) => (c.where ? `${c.what} in ${c.where}` : c.what)) });
  }
  const outside = summary.connections.filter((c) => c.outside).map(connectionName);
  if (summary.sendsOutside || outside.length > 0) lines.push({ key: 'outside', label: 'Sends outside Tarvels', items: [...new Set(outside)] });
  return lines;
}

// The marks of one connection beside its verbs.
export function connectionMarks(connection: AccessConnection): string[] {
  const marks: string[] = [];
  if (connection.live) marks.push('Live');
  if (connection.ownOnly) marks.push('Only what it made');
  if (connection.asksFirst) marks.push('Asks first');
  if (connection.outside) marks.push('Outside Tarvels');
  return marks;
}

export interface ExternalAccess {
  enabled: boolean;
  shareUrl?: string | null;
  generalAccess: string;
  recipients: readonly { id: string; email: string; status: string }[];
}

const AUDIENCE_LABELS: Readonly<Record<string, string>> = {
  PUBLIC: 'Anyone with the link',
  WORKSPACE: 'People in this workspace',
  SPECIFIC_PEOPLE: 'Specific people',
  TARVEL: 'People in this Tarvel',
};

export function isPublicLink(access: ExternalAccess | null | undefined): boolean {
  return !!access && access.enabled && access.generalAccess === 'PUBLIC';
}

// Who can open the App, and whether it may be shared further.
export function whoCanOpen(audience: string | null | undefined, access: ExternalAccess | null | undefined, workspaceOnlyReason: string | null | undefined): { label: string; canShare: boolean; note: string | null } {
  const label = isPublicLink(access) ? AUDIENCE_LABELS.PUBLIC! : (AUDIENCE_LABELS[audience ?? ''] ?? AUDIENCE_LABELS.TARVEL!);
  const workspaceOnly = typeof workspaceOnlyReason === 'string' && workspaceOnlyReason.trim() !== '';
  return { label, canShare: !workspaceOnly, note: workspaceOnly ? WORKSPACE_ONLY : null };
}

export function sharingLabel(access: ExternalAccess | null | undefined, audience?: string | null): 'Public' | 'Restricted' {
  return isPublicLink(access) || audience === 'PUBLIC' ? 'Public' : 'Restricted';
}

const DIGEST_SHOWN = 12;

// "Manifest v3 · Authority 1a2b3c4d5e6f": enough of the digest to compare two.
export function technicalLine(manifestVersion: number | null | undefined, authorityDigest: string | null | undefined): string {
  const parts: string[] = [];
  if (typeof manifestVersion === 'number') parts.push('Manifest v' + manifestVersion);
  if (authorityDigest) parts.push('Authority ' + (authorityDigest.length > DIGEST_SHOWN ? authorityDigest.slice(0, DIGEST_SHOWN) + '…' : authorityDigest));
  return parts.join(' · ');
}

const RISK_LABELS: Readonly<Record<string, string>> = {
  READ: 'Reads',
  WRITE: 'Changes things',
  CONFIRM: 'Asks first',
  OUTSIDE: 'Sends outside Tarvels',
};

export function riskLabel(risk: string): string {
  return RISK_LABELS[risk] ?? risk;
}

export const STYLE_PRESETS = ['NONE', 'TARVELS_V1', 'TARVELS_V2', 'TARVELS_V3', 'TARVELS_V4', 'TARVELS_V5', 'TARVELS_V6'] as const;
export type StylePreset = (typeof STYLE_PRESETS)[number];
export const LATEST_PRESET: StylePreset = 'TARVELS_V6';

// The version of Tarvels styles a preset wears; null for none (or a preset
// this page does not know, which it treats as none).
export function presetVersion(preset: string | null | undefined): number | null {
  const match = /^TARVELS_V([1-6])$/.exec(preset ?? '');
  return match ? Number(match[1]) : null;
}

export interface PresetChange {
  preset: StylePreset;
  title: string;
  description: string;
  confirmLabel: string;
}

// The confirmation a change of preset needs (every change publishes a new
// version of the App); null when nothing would change.
export function presetChange(current: string | null | undefined, next: StylePreset, appTitle: string): PresetChange | null {
  const from = presetVersion(current);
  const to = presetVersion(next);
  if (from === to) return null;
  const confirmLabel = 'Publish new version';
  if (to === null) return { preset: next, title: 'Stop using Tarvels styles?', description: `This publishes a new version of ${appTitle} without Tarvels styles.`, confirmLabel };
  if (from === null) return { preset: next, title: 'Use Tarvels styles?', description: `This publishes a new version of ${appTitle} with Tarvels styles v${to}.`, confirmLabel };
  return {
    preset: next,
    title: to > from ? 'Upgrade Tarvels styles?' : 'Change Tarvels styles?',
    description: `This publishes a new version of ${appTitle} with Tarvels styles v${to} instead of v${from}.`,
    confirmLabel,
  };
}

export interface WorkflowEffect {
  id: string;
  provider: string;
  summary: string;
  outcome: string;
}

export interface WorkflowRun {
  id: string;
  status: string;
  startedAt?: string | null;
  error?: string | null;
  effects: readonly WorkflowEffect[];
}

const RUN_LABELS: Readonly<Record<string, string>> = {
  RUNNING: 'Running',
  SUCCEEDED: 'Succeeded',
  FAILED: 'Failed',
  NEEDS_REPAIR: 'Needs repair',
  AWAITING_OUTCOME: 'Confirm what happened',
};

export function runStatusLabel(status: string): string {
  return RUN_LABELS[status] ?? status;
}

const OUTCOME_LABELS: Readonly<Record<string, string>> = { APPLIED: 'Applied', NOT_APPLIED: 'Not applied' };

export function outcomeLabel(outcome: string): string | null {
  return OUTCOME_LABELS[outcome] ?? null;
}

// What a run offers: a resume once repaired, and the provider outcomes
// still to be confirmed (a run still running has none to confirm yet).
export function runOffers(run: WorkflowRun): { resume: boolean; unconfirmed: WorkflowEffect[] } {
  return {
    resume: run.status === 'NEEDS_REPAIR',
    unconfirmed: run.status === 'RUNNING' ? [] : run.effects.filter((e) => outcomeLabel(e.outcome) === null),
  };
}
