// The top bar's rules, free of React: switcher order and labels, the
// workspace list, and which setup suggestions the viewer sees.

// ---- tarvel switcher ---------------------------------------------------------

export const PROTECTED_NOTE = "Protected: AI in your other Tarvels can't see this Tarvel.";

export function switcherTriggerLabel(current: { title: string; isProtected?: boolean | null } | null | undefined): string {
  const base = 'Switch Tarvel. Current Tarvel: ' + (current?.title ?? '');
  return current?.isProtected ? base + '. ' + PROTECTED_NOTE : base;
}

// Name pieces, each ending where a line may break (after "-" and "_").
export function nameBreakPieces(name: string): string[] {
  return name.split(/(?<=[-_])/).filter((piece) => piece !== '');
}

export interface ReorderStep<T> {
  order: T[];
  tarvelId: string;
  // The entry before the moved one in the new order, and the entry after it.
  afterTarvelId: string | null;
  beforeTarvelId: string | null;
}

// Moves one entry to `toIndex` (clamped); null when nothing moves.
export function moveTo<T extends { tarvelId: string }>(order: readonly T[], tarvelId: string, toIndex: number): ReorderStep<T> | null {
  const from = order.findIndex((t) => t.tarvelId === tarvelId);
  if (from < 0) return null;
  const to = Math.max(0, Math.min(order.length - 1, toIndex));
  if (to === from) return null;
  const next = order.slice();
  const [moved] = next.splice(from, 1);
  next.splice(to, 0, moved);
  return { order: next, tarvelId, afterTarvelId: next[to - 1]?.tarvelId ?? null, beforeTarvelId: next[to + 1]?.tarvelId ?? null };
}

// "Move up" and "Move down": one place, the same neighbour rule.
export function moveByOne<T extends { tarvelId: string }>(order: readonly T[], tarvelId: string, direction: 'up' | 'down'): ReorderStep<T> | null {
  const from = order.findIndex((t) => t.tarvelId === tarvelId);
  if (from < 0) return null;
  return moveTo(order, tarvelId, from + (direction === 'down' ? 1 : -1));
}

// ---- workspaces ----------------------------------------------------------------

export interface WorkspaceOption {
  accountId: string;
  kind: string;
  workspace: string;
  businessName?: string | null;
  logoUrl?: string | null;
  isCurrent: boolean;
}

const SWITCHABLE_KINDS = new Set(['personal', 'team']);

export function workspaceLabel(option: Pick<WorkspaceOption, 'kind' | 'businessName' | 'workspace'>): string {
  if (option.kind === 'personal') return 'Personal';
  return option.businessName?.trim() || option.workspace;
}

// The current workspace first, then the others the viewer can switch to, in
// the service's order; other kinds of account are not offered.
export function workspaceMenuOptions(options: readonly WorkspaceOption[]): WorkspaceOption[] {
  const listed = options.filter((o) => SWITCHABLE_KINDS.has(o.kind));
  return [...listed.filter((o) => o.isCurrent), ...listed.filter((o) => !o.isCurrent)];
}

// ---- setup suggestions ----------------------------------------------------------

export type SuggestionScope = 'account' | 'user';

export interface SetupSuggestion {
  id: string;
  scope: SuggestionScope;
  title: string;
  subtitle: string;
  // A path inside the workspace.
  href: string;
  priority: number;
}

// The parts of the signed-in viewer the suggestions look at; a field that is
// absent is unknown, and an unknown field suggests nothing.
export interface SuggestionViewer {
  isAdmin?: boolean | null;
  avatarUrl?: string | null;
  bio?: string | null;
  slackTokenConnection?: { isConnected: boolean } | null;
  account?: {
    kind?: string | null;
    logoUrl?: string | null;
    slackConnections?: readonly unknown[] | null;
    connections?: readonly { providerType?: string | null; backfillSettings?: { configuredAt?: string | null } | null }[] | null;
  } | null;
}

export interface SuggestionContext {
  // "<scope>:<id>" of every dismissed suggestion.
  dismissed?: ReadonlySet<string>;
  // A personal account gets account suggestions only when it may become a team.
  canPromotePersonalAccount?: boolean | null;
}

export const suggestionKey = (s: Pick<SetupSuggestion, 'id' | 'scope'>) => `${s.scope}:${s.id}`;

const blank = (text: string | null | undefined) => (text ?? '').trim() === '';

interface SuggestionRule extends SetupSuggestion {
  shown(v: Required<Pick<SuggestionViewer, 'account'>> & SuggestionViewer, facts: { admin: boolean; slack: boolean; channelsConfigured: boolean }): boolean;
}

const RULES: SuggestionRule[] = [
  {
    id: 'connect-slack', scope: 'account', title: 'Connect a Slack workspace', subtitle: 'Bring your team’s Slack channels into Tarvels.',
    href: '/account-portal/connections/slack', priority: 100,
    shown: (_v, f) => f.admin && !f.slack,
  },
  {
    id: 'review-slack-channels', scope: 'account', title: 'Choose Slack channels to import', subtitle: 'Pick the channels Tarvels should read.',
    href: '/account-portal/connections/slack', priority: 95,
    shown: (_v, f) => f.admin && f.slack && !f.channelsConfigured,
  },
  {
    id: 'set-logo', scope: 'account', title: 'Add an account logo', subtitle: 'Show your workspace’s logo to everyone in it.',
    href: '/account-portal/general', priority: 80,
    shown: (v, f) => f.admin && v.account !== null && v.account.logoUrl !== undefined && blank(v.account.logoUrl),
  },
  {
    id: 'connect-slack', scope: 'user', title: 'Connect your Slack account', subtitle: 'Let Tarvels act as you in Slack.',
    href: '/slack/user', priority: 90,
    shown: (v, f) => f.slack && v.slackTokenConnection !== undefined && v.slackTokenConnection?.isConnected !== true,
  },
  {
    id: 'upload-avatar', scope: 'user', title: 'Upload user avatar', subtitle: 'Help people recognise you.',
    href: '/settings/profile', priority: 70,
    shown: (v) => v.avatarUrl !== undefined && blank(v.avatarUrl),
  },
  {
    id: 'set-bio', scope: 'user', title: 'Set bio', subtitle: 'Tell people and AI what you work on.',
    href: '/settings/profile', priority: 60,
    shown: (v) => v.bio !== undefined && blank(v.bio),
  },
];

// The suggestions to show, highest priority first.
export function setupSuggestions(viewer: SuggestionViewer | null | undefined, context: SuggestionContext = {}): SetupSuggestion[] {
  if (!viewer) return [];
  const account = viewer.account ?? null;
  const slack = (account?.slackConnections?.length ?? 0) > 0;
  const channelsConfigured = (account?.connections ?? []).some(
    (c) => (c.providerType ?? '').toLowerCase() === 'slack' && !blank(c.backfillSettings?.configuredAt),
  );
  const personal = account?.kind === 'personal';
  const facts = { admin: viewer.isAdmin === true && account !== null && (!personal || context.canPromotePersonalAccount === true), slack, channelsConfigured };
  const v = { ...viewer, account };
  return RULES.filter((rule) => !context.dismissed?.has(suggestionKey(rule)) && rule.shown(v, facts))
    .map(({ shown: _shown, ...suggestion }) => suggestion)
    .sort((a, b) => b.priority - a.priority);
}
