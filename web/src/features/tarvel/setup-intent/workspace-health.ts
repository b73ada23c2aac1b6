// The workspace's own onboarding check list: which rules hold for what the
// workspace has, and the progress of the rules onboarding needs.

export type HealthCategory = 'onboarding-required' | 'post-onboarding-best-practice';
export type HealthSettingsPage = 'slack' | 'members' | 'workspace-profile';

export interface WorkspaceHealthFacts {
  slackConnections: readonly { historyImportConfigured: boolean }[];
  memberCount: number;
  hasLogo: boolean;
  pendingInvites: readonly { invitedAt: string }[];
  now: number;
}

export interface HealthRule {
  key: string;
  label: string;
  category: HealthCategory;
  weight: number;
  settingsPage: HealthSettingsPage;
  hint: string;
  satisfied(facts: WorkspaceHealthFacts): boolean;
}

export const STALE_INVITE_MS = 14 * 24 * 60 * 60 * 1000;

export const HEALTH_RULES: readonly HealthRule[] = [
  {
    key: 'connect-slack',
    label: 'Connect a Slack workspace',
    category: 'onboarding-required',
    weight: 1,
    settingsPage: 'slack',
    hint: 'Bring your team’s conversations into Tarvels.',
    satisfied: (f) => f.slackConnections.length > 0,
  },
  {
    key: 'review-slack-channels',
    label: 'Choose Slack channels to import',
    category: 'onboarding-required',
    weight: 2,
    settingsPage: 'slack',
    hint: 'Pick which channels’ history comes in.',
    satisfied: (f) => f.slackConnections.length === 0 || f.slackConnections.some((c) => c.historyImportConfigured),
  },
  {
    key: 'invite-team',
    label: 'Invite your team',
    category: 'onboarding-required',
    weight: 1,
    settingsPage: 'members',
    hint: 'Tarvels works best with the people you work with.',
    satisfied: (f) => f.memberCount >= 2,
  },
  {
    key: 'set-logo',
    label: 'Add an account logo',
    category: 'post-onboarding-best-practice',
    weight: 1,
    settingsPage: 'workspace-profile',
    hint: 'Help people recognise your workspace.',
    satisfied: (f) => f.hasLogo,
  },
  {
    key: 'no-stale-pending-invites',
    label: 'Resolve pending invites',
    category: 'post-onboarding-best-practice',
    weight: 1,
    settingsPage: 'members',
    hint: 'Resend or revoke invitations nobody has answered in two weeks.',
    // An invitation whose time cannot be read is not counted as stale.
    satisfied: (f) => !f.pendingInvites.some((i) => f.now - Date.parse(i.invitedAt) > STALE_INVITE_MS),
  },
];

export interface HealthCheck {
  rule: HealthRule;
  satisfied: boolean;
}

export interface HealthProgress {
  checks: HealthCheck[];
  done: number;
  total: number;
  complete: boolean;
  // The unmet onboarding rule to do next: the heaviest, ties in table order.
  next: HealthRule | null;
}

export function workspaceHealth(facts: WorkspaceHealthFacts): HealthProgress {
  const checks = HEALTH_RULES.map((rule) => ({ rule, satisfied: rule.satisfied(facts) }));
  const required = checks.filter((c) => c.rule.category === 'onboarding-required');
  const done = required.filter((c) => c.satisfied).length;
  let next: HealthRule | null = null;
  for (const c of required) if (!c.satisfied && (!next || c.rule.weight > next.weight)) next = c.rule;
  return { checks, done, total: required.length, complete: done === required.length, next };
}
