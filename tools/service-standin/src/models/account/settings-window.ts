// The settings window's page list as the service would feed it: per account
// the attention counts behind the page statuses and the parts of the
// account that the set-up checklist reads. An account nobody seeded has
// nothing needing anyone, mail switched on, no logo, no Slack and one member.
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

const COUNTS = ['pendingJoinRequests', 'slack', 'discord', 'github', 'google', 'email', 'secretsNeedingYou', 'publicLinks'] as const;

export interface SettingsWindowAccountSeed {
  accountId: string;
  // Any of the counts and `tarvelEmailEnabled`; the rest keep their defaults.
  attention?: Json;
  logoUrl?: string | null;
  slackConnectionIds?: string[];
  // {id, providerType, status, configuredAt}
  connections?: Json[];
  totalMembers?: number;
}

export interface SettingsWindowSeed {
  accounts?: SettingsWindowAccountSeed[];
}

interface Held {
  attention: Json;
  logoUrl: string | null;
  slackConnectionIds: string[];
  connections: Json[];
  totalMembers: number;
}

function fresh(): Held {
  return {
    attention: { ...Object.fromEntries(COUNTS.map((key) => [key, 0])), tarvelEmailEnabled: true },
    logoUrl: null,
    slackConnectionIds: [],
    connections: [],
    totalMembers: 1,
  };
}

function problemsOf(seed: unknown): string[] {
  if (!isRecord(seed)) return ['expected {accounts}'];
  if (seed.accounts === undefined) return [];
  if (!Array.isArray(seed.accounts)) return ['accounts: expected a list'];
  const problems: string[] = [];
  for (const [i, account] of seed.accounts.entries()) {
    if (!isRecord(account) || typeof account.accountId !== 'string' || account.accountId === '') {
      problems.push(`accounts[${i}] needs an accountId`);
      continue;
    }
    if (account.attention !== undefined && !isRecord(account.attention)) problems.push(`accounts[${i}].attention: expected an object`);
    if (account.connections !== undefined && !Array.isArray(account.connections)) problems.push(`accounts[${i}].connections: expected a list`);
    if (account.totalMembers !== undefined && (typeof account.totalMembers !== 'number' || account.totalMembers < 0)) problems.push(`accounts[${i}].totalMembers: expected a count`);
  }
  return problems;
}

// The seed section of a seed file, held to the schema's types.
export function settingsWindowSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  const problems: FixtureProblem[] = problemsOf(section).map((message) => ({ path: 'settingsWindow', expected: 'a settings window seed', message: 'settingsWindow: ' + message }));
  if (problems.length > 0) return problems;
  for (const [i, account] of ((section as SettingsWindowSeed).accounts ?? []).entries()) {
    const model = new SettingsWindowModel();
    model.seed({ accounts: [account] });
    problems.push(...checker.checkRecord('AccountSettingsAttention', model.attentionOf(account.accountId), `settingsWindow.accounts[${i}].attention`));
  }
  return problems;
}

export class SettingsWindowModel implements StandinModel {
  private accounts = new Map<string, Held>();

  // The secrets count comes from the slots themselves where the stand-in
  // holds any, so the page list and the Secrets page never disagree.
  constructor(private secretsNeedingYou: (accountId: string) => number | null = () => null) {}

  reset(): void {
    this.accounts.clear();
  }

  // Merges into what each account already holds; answers the seed's problems.
  seed(seed: SettingsWindowSeed | undefined): string[] {
    if (seed === undefined) return [];
    const problems = problemsOf(seed);
    if (problems.length > 0) return problems;
    for (const given of seed.accounts ?? []) {
      const held = this.accounts.get(given.accountId) ?? fresh();
      if (given.attention) held.attention = { ...held.attention, ...given.attention };
      if (given.logoUrl !== undefined) held.logoUrl = given.logoUrl;
      if (given.slackConnectionIds) held.slackConnectionIds = [...given.slackConnectionIds];
      if (given.connections) held.connections = given.connections.map((c) => ({ ...c }));
      if (given.totalMembers !== undefined) held.totalMembers = given.totalMembers;
      this.accounts.set(given.accountId, held);
    }
    return [];
  }

  attentionOf(accountId: string): Json {
    const attention = { ...(this.accounts.get(accountId) ?? fresh()).attention };
    const secrets = this.secretsNeedingYou(accountId);
    if (secrets !== null) attention.secretsNeedingYou = secrets;
    return attention;
  }

  private accountOf(id: string): Json {
    const held = this.accounts.get(id) ?? fresh();
    return {
      id,
      logoUrl: held.logoUrl,
      slackConnections: held.slackConnectionIds.map((slackId) => ({ id: slackId })),
      connections: held.connections.map((c, i) => ({
        id: typeof c.id === 'string' ? c.id : `acon_${i + 1}`,
        providerType: c.providerType ?? null,
        status: c.status ?? null,
        backfillSettings: { configuredAt: c.configuredAt ?? null },
      })),
      usersConnection: () => ({ totalCount: held.totalMembers }),
    };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName !== 'settingsWindowDataQuery') return undefined;
    return {
      accountSettingsAttention: ({ accountId }: { accountId: string }) => this.attentionOf(accountId),
      account: ({ id }: { id: string }) => this.accountOf(id),
    };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    if (key !== 'POST settings-window/seed') return undefined;
    const problems = this.seed(body as SettingsWindowSeed);
    return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
  }
}
