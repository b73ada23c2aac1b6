// The needs-you model's shapes: health problems and their fixes, the
// per-tarvel record, attention items, and the rows the popover lists.

export const PROBLEM_KINDS = [
  'connection', 'github_repository', 'adapter_secret', 'app_failing', 'bot_stalled', 'skill_unused', 'skill_needs_improvement',
  'delegation_failed', 'computer_problem', 'folder_problem', 'computer_quiet', 'memory_restore', 'page_binding', 'record_type_sync',
] as const;
export type ProblemKind = (typeof PROBLEM_KINDS)[number];

export const INTEGRATION_TYPES = ['email', 'slack', 'discord', 'google_drive', 'google_calendar', 'github', 'adapter'] as const;
export type IntegrationType = (typeof INTEGRATION_TYPES)[number];

export const AUDIENCES = ['member', 'self', 'tarvel_admin', 'workspace_admin'] as const;
export type Audience = (typeof AUDIENCES)[number];

export const IN_PLACE_ACTIONS = ['reconnect_slack', 'reverify', 'remove', 'forget_computer'] as const;
export type InPlaceAction = (typeof IN_PLACE_ACTIONS)[number];

export type Surface = 'needs_you' | 'apps_rail';
export type Severity = 'error' | 'warning';

export type FixAction =
  | { kind: 'in_place'; label: string; action: InPlaceAction; destructive?: boolean; connectionId?: string | null }
  | { kind: 'command'; label: string; command: string; computer: string | null }
  | { kind: 'settings' | 'agent_guidance'; label: string; section: string | null }
  | { kind: 'open'; label: string; path: string }
  | { kind: 'copy_prompt'; label: string; prompt: string }
  | { kind: 'agent_pane'; label: string; prompt: string; path: string | null };

export interface HealthFix {
  audience: Audience;
  viewerCanApply: boolean;
  askAdmins: string | null;
  actions: FixAction[];
}

export interface HealthProblem {
  id: string;
  kind: ProblemKind;
  scope: 'tarvel' | 'viewer';
  severity: Severity;
  title: string;
  problem: string | null;
  detail: string | null;
  surfaces: Surface[];
  integrationType: IntegrationType | null;
  subject: { kind: string; id: string } | null;
  nextStep: string;
  fix: HealthFix;
  // A command to run on a computer, when the fix is one.
  command?: string | null;
}

export interface TarvelHealth {
  tarvelId: string;
  checkedAt: string;
  viewerCanConfigure: boolean;
  admins: { userId: string; name: string | null }[];
  unavailable: string[];
  problems: HealthProblem[];
}

export interface AppErrorSummary {
  appId: string;
  title: string;
  totalGroups: number;
  totalOccurrences: number;
  lastSeenAt: string;
  latestKind: string | null;
  latestCapabilityKey: string | null;
  latestCapabilityName: string | null;
  latestCode: string | null;
  latestMessage: string | null;
}

export interface Snooze {
  problemKey: string;
  fingerprint: string;
  until: string;
}

export interface SkillToPrune {
  skill: { id: string; slug: string; title: string };
  createdAt: string;
  lastRunAt: string | null;
}

export interface NeedsYouRecord {
  tarvelId: string;
  unavailable: string[];
  health: TarvelHealth | null;
  appErrors: AppErrorSummary[];
  snoozes: Snooze[];
  skillsToPrune: SkillToPrune[];
}

export interface AttentionTarvel {
  id: string;
  name: string;
  color: string | null;
  icon: string | null;
  visibility: 'private' | 'account';
  iconReaction: string | null;
}

export interface AttentionItem {
  id: string;
  kind: 'decision' | 'review';
  status: 'open' | 'acknowledged' | 'resolved' | 'superseded';
  sourceType: string | null;
  sourceId: string | null;
  sourceMessageId: string | null;
  sourceKey: string | null;
  reason: string | null;
  blocking: boolean;
  unread: boolean;
  lastOccurredAt: string;
  createdAt: string;
  updatedAt: string;
  tarvel: AttentionTarvel;
  entity: { artifactType: string | null; artifactId: string; title: string | null };
  actor: { userId: string | null; displayName: string; handle: string | null; avatarUrl: string | null };
}

// The tarvel a row belongs to, as the sidebar lists it.
export interface RowTarvel {
  id: string;
  name: string;
  // The tarvel's root path ("/<workspace>/tarvels/<name>").
  href: string;
  color?: string | null;
}

export type RepairRunState = { status: 'idle' } | { status: 'busy' } | { status: 'done'; text: string } | { status: 'error'; text: string };

export interface RepairFix {
  label: string;
  does: string | null;
  kind: 'run' | 'copy' | 'go' | 'keep';
  destructive?: boolean;
  // What the fix does when chosen: run answers its confirmation text.
  run?: () => Promise<string>;
  href?: string;
  onOpen?: () => void;
}

export interface RepairCard {
  headline: string;
  why: string | null;
  facts: string[];
  command: { command: string; computer: string | null } | null;
  fixes: RepairFix[];
  askAdmins: string | null;
  advisory: boolean;
}

export interface RowAction {
  label: string;
  kind: 'in_place' | 'settings' | 'agent_guidance' | 'open';
  action?: InPlaceAction;
  destructive?: boolean;
  connectionId?: string | null;
  // In-app path to follow (settings and guidance rows carry their section).
  path?: string | null;
  section?: string | null;
}

export interface NeedsYouRow {
  id: string;
  title: string;
  kind: 'decision' | 'review' | 'setup' | 'problem';
  href: string | null;
  detail: string;
  severity: Severity | null;
  explanation: string | null;
  glyphType: string;
  blocking: boolean;
  unread: boolean;
  occurredAt: string;
  attentionEntityId: string | null;
  queueDecision?: { rootMessageId: string; queueName: string };
  reviewOverrideId?: string;
  repair?: RepairCard;
  snoozeAction?: 'snooze' | 'unsnooze';
  clearAction?: { label: string; kind: 'dismiss-app-errors' | 'keep-skill'; id: string };
  tarvel: RowTarvel;
  // Problem rows: the parts the row text and the repair card are made of.
  problem?: {
    problemId: string;
    integrationType: IntegrationType | null;
    askAdmins: string | null;
    fix: RowAction | null;
    alternateFix: RowAction | null;
    command: { command: string; computer: string | null } | null;
    prompt: string | null;
    agentPanePath: string | null;
    action: RowAction | null;
    bulkAction: string | null;
  };
}
