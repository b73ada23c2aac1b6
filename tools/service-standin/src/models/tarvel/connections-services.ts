// A tarvel's connections to outside services as the service keeps them:
// Slack channel rules (and the channels a tarvel may add), a Slack
// workspace's history import, the switch of a member's linked Slack
// account, the Discord servers the bot is in, Google grants with their
// items, write actions and sharing, and GitHub repositories with the check
// of their App's events. Every change is logged.
//
// REST: POST `/api/google-productivity/{product}/oauth/initiate` answers
// `{authorizationUrl}` (the seeded one, else a Google address), for a
// tarvel the seed knows and a reconnect that names a grant's connection;
// the request lands in the stand-in's log with its headers.
//
// Control routes: `POST connections-services/seed` (the seed below),
// `POST connections-services/backfill` ({connectionId, status,
// importedMessageCount, completedChannelCount}: the next progress of a
// history import, pushed to its subscribers) and `GET
// connections-services/state` (the change log, the initiate requests, the
// grants by id and the Slack rules by tarvel).
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export interface ConnectionsServicesSeed {
  // One per tarvel: {tarvelId, workspaceConnected, needsReconnect, connectionId, teamName, rules, availableChannels}.
  slack?: Json[];
  // A Slack workspace's set-up by its connection: {id, teamName, historyWindow, missingScopes, backfill}.
  slackSetups?: Json[];
  // Pending account switches: {token, currentSlackName, newSlackName, teamName, outcome}.
  slackLinkReplacements?: Json[];
  // One per tarvel: {tarvelId, accountId, configured, servers: [{id, name, channels: [{id, name, followed}]}]}.
  discord?: Json[];
  // One per tarvel: {tarvelId, viewerCanApproveShares, grants}.
  google?: Json[];
  // The picker session a new Drive grant answers; null for none.
  googlePicker?: Json | null;
  // What the initiate route answers as `authorizationUrl`, by product.
  googleAuthorizationUrls?: Record<string, unknown>;
  // One per tarvel: {tarvelId, repositories: [{…GitHubRepositoryLink, check: {status, missingEvents}}]}.
  github?: Json[];
}

export const RULE_GONE = 'This Slack channel rule is no longer here.';
export const GRANT_GONE = 'This Google grant is no longer available.';
export const REPOSITORY_GONE = 'This repository is not connected to this Tarvel, or you no longer have access.';
export const HISTORY_WINDOWS = ['NONE', 'DAYS_14', 'DAYS_30', 'DAYS_90', 'ALL_TIME'];
export const WRITE_ACTIONS = [
  'Create files',
  'Upload files',
  'Edit files',
  'Rename files',
  'Create drafts',
  'Send email',
  'Reply to email',
  'Apply labels',
  'Archive email',
  'Create events',
  'Update events',
  'Respond to invitations',
];
const PRODUCTS = ['drive', 'calendar', 'gmail'];
const ITEM_KINDS: Record<string, string> = { DRIVE_FILE: 'drive', CALENDAR: 'calendar', GMAIL_LABEL: 'gmail', GMAIL_QUERY: 'gmail' };
const INITIATE = /^\/api\/google-productivity\/([a-z]+)\/oauth\/initiate$/;
export const BACKFILL_SUBSCRIPTION = 'slackSetupBackfillUpdatedDesktopSubscription';

const OPERATIONS = new Set([
  'tarvelSlackOperationsHomeQuery',
  'tarvelSlackOperationsAvailableChannelsQuery',
  'tarvelSlackOperationsUpsertRuleMutation',
  'tarvelSlackOperationsRemoveRuleMutation',
  'slackSetupDesktopQuery',
  'slackSetupUpdateSettingsDesktopMutation',
  'slackSetupStartBackfillDesktopMutation',
  'slackLinkReplacementSourceDesktopQuery',
  'slackLinkReplacementSourceDesktopConfirmMutation',
  'discordIntegrationTarvelHomeQuery',
  'discordIntegrationTarvelChannelsQuery',
  'tarvelGoogleOperationsHomeQuery',
  'tarvelGoogleOperationsCreateGrantMutation',
  'tarvelGoogleOperationsRevokeGrantMutation',
  'tarvelGoogleOperationsSetGrantPausedMutation',
  'tarvelGoogleOperationsUpdateGrantPolicyMutation',
  'tarvelGoogleOperationsUpsertResourceRuleMutation',
  'tarvelGoogleOperationsRemoveResourceRuleMutation',
  'tarvelGoogleOperationsRequestShareMutation',
  'tarvelGoogleOperationsApproveShareMutation',
  'tarvelGoogleOperationsDisconnectProductGrantMutation',
  'tarvelGithubRepositoriesQuery',
  'tarvelGithubRepositoriesUpsertMutation',
  'tarvelGithubRepositoriesCheckEventsMutation',
]);

const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const refuse = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

function rule(seed: Json): Json {
  return {
    isPrivate: false,
    readAccess: true,
    aiWriteAccess: false,
    readGuidance: null,
    writeGuidance: null,
    createThreadCards: true,
    needsInvite: false,
    lagSeconds: null,
    ...copy(seed),
  };
}

function grant(seed: Json): Json {
  return {
    connectionId: null,
    state: 'ACTIVE',
    scope: 'PRIVATE',
    shareState: 'NONE',
    capabilities: ['read'],
    allowedWriteActions: [],
    items: [],
    ...copy(seed),
  };
}

function repository(seed: Json): Json {
  const { check: _check, ...link } = seed;
  return { appState: 'INSTALLED', repositoryAccess: true, branchTaskCount: 0, mergedTaskCount: 0, lastEventAt: null, ...copy(link) };
}

function setup(seed: Json): Json {
  return { historyWindow: null, missingScopes: [], backfill: null, ...copy(seed) };
}

// Every problem of a seed's shape, before any of it is kept.
function problemsOf(seed: ConnectionsServicesSeed): string[] {
  const problems: string[] = [];
  const sections = ['slack', 'slackSetups', 'slackLinkReplacements', 'discord', 'google', 'github'] as const;
  for (const name of sections) if (seed[name] !== undefined && !Array.isArray(seed[name])) problems.push(`${name}: expected a list`);
  for (const [i, s] of list(seed.slack).entries()) {
    if (!text(s.tarvelId)) problems.push(`slack[${i}] needs a tarvelId`);
    for (const [j, r] of list(s.rules).entries()) if (!text(r.id) || !text(r.channelId) || !text(r.channelName)) problems.push(`slack[${i}].rules[${j}] needs an id, a channelId and a channelName`);
  }
  for (const [i, s] of list(seed.slackSetups).entries()) {
    if (!text(s.id) || !text(s.teamName)) problems.push(`slackSetups[${i}] needs an id and a teamName`);
    if (s.historyWindow !== undefined && s.historyWindow !== null && !HISTORY_WINDOWS.includes(text(s.historyWindow))) problems.push(`slackSetups[${i}].historyWindow: one of ${HISTORY_WINDOWS.join(', ')}`);
  }
  for (const [i, s] of list(seed.slackLinkReplacements).entries()) if (!text(s.token)) problems.push(`slackLinkReplacements[${i}] needs a token`);
  for (const [i, d] of list(seed.discord).entries()) if (!text(d.tarvelId) || !text(d.accountId)) problems.push(`discord[${i}] needs a tarvelId and an accountId`);
  for (const [i, g] of list(seed.google).entries()) {
    if (!text(g.tarvelId)) problems.push(`google[${i}] needs a tarvelId`);
    for (const [j, gr] of list(g.grants).entries()) {
      if (!text(gr.id) || !PRODUCTS.includes(text(gr.product)) || !text(gr.accountEmail)) problems.push(`google[${i}].grants[${j}] needs an id, a product (${PRODUCTS.join(', ')}) and an accountEmail`);
      for (const action of Array.isArray(gr.allowedWriteActions) ? gr.allowedWriteActions : []) if (!WRITE_ACTIONS.includes(text(action))) problems.push(`google[${i}].grants[${j}]: no write action ${JSON.stringify(action)}`);
    }
  }
  for (const [i, g] of list(seed.github).entries()) {
    if (!text(g.tarvelId)) problems.push(`github[${i}] needs a tarvelId`);
    for (const [j, r] of list(g.repositories).entries()) if (!text(r.id) || !text(r.owner) || !text(r.name)) problems.push(`github[${i}].repositories[${j}] needs an id, an owner and a name`);
  }
  return problems;
}

// The seed's records against the schema's types, as the answers will carry them.
export function connectionsServicesSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'connectionsServices', expected: 'an object', message: 'connectionsServices: expected an object' }];
  const seed = section as ConnectionsServicesSeed;
  const problems: FixtureProblem[] = problemsOf(seed).map((message) => ({ path: 'connectionsServices', expected: 'a connections seed', message: 'connectionsServices: ' + message }));
  const at = (path: string) => `connectionsServices.${path}`;
  for (const [i, s] of list(seed.slack).entries()) {
    for (const [j, r] of list(s.rules).entries()) problems.push(...checker.checkRecord('SlackChannelRule', rule(r), at(`slack[${i}].rules[${j}]`)));
    for (const [j, c] of list(s.availableChannels).entries()) problems.push(...checker.checkRecord('SlackAvailableChannel', { isPrivate: false, ...c }, at(`slack[${i}].availableChannels[${j}]`)));
  }
  for (const [i, s] of list(seed.slackSetups).entries()) problems.push(...checker.checkRecord('SlackWorkspaceSetup', setup(s), at(`slackSetups[${i}]`)));
  for (const [i, d] of list(seed.discord).entries()) {
    for (const [j, server] of list(d.servers).entries()) {
      for (const [k, c] of list(server.channels).entries()) problems.push(...checker.checkRecord('DiscordChannel', { followed: false, ...c }, at(`discord[${i}].servers[${j}].channels[${k}]`)));
    }
  }
  for (const [i, g] of list(seed.google).entries()) {
    for (const [j, gr] of list(g.grants).entries()) problems.push(...checker.checkRecord('GoogleGrant', grant(gr), at(`google[${i}].grants[${j}]`)));
  }
  if (isRecord(seed.googlePicker)) problems.push(...checker.checkRecord('GooglePickerSession', seed.googlePicker, at('googlePicker')));
  for (const [i, g] of list(seed.github).entries()) {
    for (const [j, r] of list(g.repositories).entries()) problems.push(...checker.checkRecord('GitHubRepositoryLink', repository(r), at(`github[${i}].repositories[${j}]`)));
  }
  return problems;
}

type Push = (operationName: string, data: unknown, accept: (variables: Record<string, unknown> | undefined) => boolean) => number;

export class ConnectionsServicesModel implements StandinModel {
  private slack = new Map<string, Json>();
  private setups = new Map<string, Json>();
  private replacements = new Map<string, Json>();
  private discord = new Map<string, Json>();
  private google = new Map<string, Json>();
  private github = new Map<string, { tarvelId: string; link: Json; check: Json }[]>();
  private picker: Json | null = null;
  private authorizationUrls: Record<string, unknown> = {};
  private log: Json[] = [];
  private initiates: Json[] = [];
  private counter = 0;

  constructor(private readonly push: Push = () => 0) {}

  reset(): void {
    for (const map of [this.slack, this.setups, this.replacements, this.discord, this.google, this.github]) map.clear();
    this.picker = null;
    this.authorizationUrls = {};
    this.log = [];
    this.initiates = [];
    this.counter = 0;
  }

  seed(seed: ConnectionsServicesSeed | undefined): string[] {
    if (seed === undefined) return [];
    if (!isRecord(seed)) return ['connectionsServices: expected an object'];
    const problems = problemsOf(seed);
    if (problems.length > 0) return problems;
    for (const s of list(seed.slack)) {
      this.slack.set(text(s.tarvelId), {
        tarvelId: s.tarvelId,
        workspaceConnected: s.workspaceConnected !== false,
        needsReconnect: s.needsReconnect === true,
        connectionId: s.connectionId ?? null,
        teamName: s.teamName ?? null,
        rules: list(s.rules).map(rule),
        availableChannels: list(s.availableChannels).map((c) => ({ isPrivate: false, ...copy(c) })),
      });
    }
    for (const s of list(seed.slackSetups)) this.setups.set(text(s.id), setup(s));
    for (const r of list(seed.slackLinkReplacements)) this.replacements.set(text(r.token), copy(r));
    for (const d of list(seed.discord)) {
      this.discord.set(text(d.tarvelId), {
        tarvelId: d.tarvelId,
        accountId: d.accountId,
        configured: d.configured !== false,
        servers: list(d.servers).map((server) => ({ id: server.id, name: server.name, channels: list(server.channels).map((c) => ({ followed: false, ...copy(c) })) })),
      });
    }
    for (const g of list(seed.google)) this.google.set(text(g.tarvelId), { tarvelId: g.tarvelId, viewerCanApproveShares: g.viewerCanApproveShares === true, grants: list(g.grants).map(grant) });
    if (seed.googlePicker !== undefined) this.picker = isRecord(seed.googlePicker) ? copy(seed.googlePicker) : null;
    if (isRecord(seed.googleAuthorizationUrls)) this.authorizationUrls = copy(seed.googleAuthorizationUrls);
    for (const g of list(seed.github)) {
      this.github.set(
        text(g.tarvelId),
        list(g.repositories).map((r) => ({ tarvelId: text(g.tarvelId), link: repository(r), check: isRecord(r.check) ? copy(r.check) : { status: 'CONFIRMED', missingEvents: [] } })),
      );
    }
    return [];
  }

  private id(prefix: string): string {
    this.counter += 1;
    return `${prefix}_${this.counter}`;
  }

  private note(operation: string, args: Json): void {
    this.log.push({ operation, ...copy(args) });
  }

  private slackHome(tarvelId: string): Json {
    return this.slack.get(tarvelId) ?? { tarvelId, workspaceConnected: false, needsReconnect: false, connectionId: null, teamName: null, rules: [], availableChannels: [] };
  }

  private grantById(grantId: string): { home: Json; grant: Json } {
    for (const home of this.google.values()) {
      const found = (home.grants as Json[]).find((g) => g.id === grantId);
      if (found) return { home, grant: found };
    }
    throw refuse(GRANT_GONE, 'NOT_FOUND');
  }

  private changeGrant(operation: string, args: Json, apply: (grant: Json, home: Json) => void): Json {
    this.note(operation, args);
    const { grant: found, home } = this.grantById(text(args.grantId));
    apply(found, home);
    return copy(found);
  }

  private repositoryById(repositoryId: string) {
    for (const repositories of this.github.values()) {
      const found = repositories.find((r) => r.link.id === repositoryId);
      if (found) return found;
    }
    throw refuse(REPOSITORY_GONE, 'NOT_FOUND');
  }

  private root(): Json {
    return {
      tarvelSlackHome: ({ tarvelId }: { tarvelId: string }) => {
        const { availableChannels: _channels, ...home } = this.slackHome(tarvelId);
        return copy(home);
      },
      tarvelSlackAvailableChannels: ({ tarvelId, search }: { tarvelId: string; search?: string | null }) => {
        const home = this.slackHome(tarvelId);
        const taken = new Set((home.rules as Json[]).map((r) => r.channelId));
        const needle = (search ?? '').trim().toLowerCase().replace(/^#/, '');
        return (home.availableChannels as Json[]).filter((c) => !taken.has(c.id) && text(c.name).toLowerCase().includes(needle)).map(copy);
      },
      upsertTarvelSlackChannelRule: ({ input }: { input: Json }) => {
        this.note('upsertTarvelSlackChannelRule', input);
        const home = this.slack.get(text(input.tarvelId));
        if (!home || home.workspaceConnected !== true) throw refuse('Connect Slack to this workspace before adding channels.', 'FAILED_PRECONDITION');
        const rules = home.rules as Json[];
        let target: Json | undefined;
        if (input.ruleId) {
          target = rules.find((r) => r.id === input.ruleId);
          if (!target) throw refuse(RULE_GONE, 'NOT_FOUND');
        } else {
          const channel = (home.availableChannels as Json[]).find((c) => c.id === input.channelId);
          if (!channel) throw refuse('This Slack channel is not available to this Tarvel.', 'NOT_FOUND');
          if (rules.some((r) => r.channelId === channel.id)) throw refuse('This channel is already in this Tarvel.', 'FAILED_PRECONDITION');
          target = rule({ id: this.id('scr'), channelId: channel.id, channelName: channel.name, isPrivate: channel.isPrivate === true });
          rules.push(target);
        }
        for (const key of ['readAccess', 'aiWriteAccess', 'createThreadCards'] as const) if (typeof input[key] === 'boolean') target[key] = input[key];
        for (const key of ['readGuidance', 'writeGuidance'] as const) {
          if (typeof input[key] === 'string') target[key] = (input[key] as string).trim() === '' ? null : (input[key] as string).trim();
        }
        return copy(target);
      },
      removeTarvelSlackChannelRule: (args: { tarvelId: string; ruleId: string }) => {
        this.note('removeTarvelSlackChannelRule', args);
        const rules = (this.slack.get(args.tarvelId)?.rules ?? []) as Json[];
        const at = rules.findIndex((r) => r.id === args.ruleId);
        if (at < 0) throw refuse(RULE_GONE, 'NOT_FOUND');
        rules.splice(at, 1);
        return args.ruleId;
      },
      slackWorkspaceSetup: ({ connectionId }: { connectionId: string }) => copy(this.setups.get(connectionId) ?? null),
      updateSlackWorkspaceSetupSettings: (args: { connectionId: string; historyWindow: string }) => {
        this.note('updateSlackWorkspaceSetupSettings', args);
        const found = this.setups.get(args.connectionId);
        if (!found) throw refuse('That Slack workspace is no longer connected to this Tarvels workspace.', 'NOT_FOUND');
        if (!HISTORY_WINDOWS.includes(args.historyWindow)) throw refuse('Choose how much history to import.', 'BAD_USER_INPUT');
        found.historyWindow = args.historyWindow;
        return copy(found);
      },
      startSlackWorkspaceBackfill: (args: { connectionId: string }) => {
        this.note('startSlackWorkspaceBackfill', args);
        const found = this.setups.get(args.connectionId);
        if (!found) throw refuse('That Slack workspace is no longer connected to this Tarvels workspace.', 'NOT_FOUND');
        if ((found.missingScopes as string[]).length > 0) throw refuse('Reconnect to grant the scopes required for channel import.', 'FAILED_PRECONDITION');
        if (found.historyWindow === null) throw refuse('Choose how much history to import.', 'FAILED_PRECONDITION');
        const previous = isRecord(found.backfill) ? found.backfill : { channelCount: 0 };
        found.backfill = {
          status: found.historyWindow === 'NONE' ? 'COMPLETED' : 'RUNNING',
          importedMessageCount: 0,
          channelCount: previous.channelCount ?? 0,
          completedChannelCount: 0,
          errorMessage: null,
        };
        return copy(found);
      },
      slackLinkReplacementSource: ({ token }: { token: string }) => {
        const found = this.replacements.get(token);
        return found ? { currentSlackName: found.currentSlackName ?? '', newSlackName: found.newSlackName ?? '', teamName: found.teamName ?? '' } : null;
      },
      confirmSlackLinkReplacement: ({ token }: { token: string }) => {
        this.note('confirmSlackLinkReplacement', { token });
        const found = this.replacements.get(token);
        if (!found) return { status: 'EXPIRED' };
        this.replacements.delete(token);
        return { status: text(found.outcome) || 'REPLACED' };
      },
      discordTarvelHome: ({ tarvelId }: { tarvelId: string }) => {
        const home = this.discord.get(tarvelId);
        if (!home) return { tarvelId, accountId: '', configured: false, servers: [] };
        return {
          tarvelId,
          accountId: home.accountId,
          configured: home.configured,
          servers: (home.servers as Json[]).map((s) => ({ id: s.id, name: s.name, followedChannels: (s.channels as Json[]).filter((c) => c.followed === true).map(copy) })),
        };
      },
      discordTarvelChannels: ({ tarvelId, serverId }: { tarvelId: string; serverId: string }) => {
        const server = ((this.discord.get(tarvelId)?.servers ?? []) as Json[]).find((s) => s.id === serverId);
        return copy((server?.channels ?? []) as Json[]);
      },
      tarvelGoogleHome: ({ tarvelId }: { tarvelId: string }) => copy(this.google.get(tarvelId) ?? { tarvelId, viewerCanApproveShares: false, grants: [] }),
      createTarvelGoogleGrant: (args: { tarvelId: string; product: string }) => {
        this.note('createTarvelGoogleGrant', args);
        if (!PRODUCTS.includes(args.product)) throw refuse('Choose Drive, Calendar or Gmail.', 'BAD_USER_INPUT');
        const home = this.google.get(args.tarvelId);
        if (!home) throw refuse('Manage Google integrations on web or desktop.', 'FAILED_PRECONDITION');
        const grants = home.grants as Json[];
        let found = grants.find((g) => g.product === args.product && g.state !== 'RECONNECT_NEEDED');
        if (!found) {
          const account = text(grants[0]?.accountEmail);
          if (!account) throw refuse('Connect your Google account first.', 'FAILED_PRECONDITION');
          found = grant({ id: this.id('ggr'), product: args.product, accountEmail: account });
          grants.push(found);
        }
        return { grant: copy(found), pickerSession: args.product === 'drive' ? copy(this.picker) : null };
      },
      revokeTarvelGoogleGrant: (args: { grantId: string }) => {
        this.note('revokeTarvelGoogleGrant', args);
        const { home } = this.grantById(args.grantId);
        home.grants = (home.grants as Json[]).filter((g) => g.id !== args.grantId);
        return args.grantId;
      },
      setTarvelGoogleGrantPaused: (args: Json) =>
        this.changeGrant('setTarvelGoogleGrantPaused', args, (g) => {
          if (g.state === 'RECONNECT_NEEDED') throw refuse('Reconnect Google, then reverify before content is served.', 'FAILED_PRECONDITION');
          g.state = args.paused === true ? 'PAUSED' : 'ACTIVE';
        }),
      updateTarvelGoogleGrantPolicy: (args: Json) =>
        this.changeGrant('updateTarvelGoogleGrantPolicy', args, (g) => {
          // A policy only narrows sharing: a grant is made shared by approval.
          if (args.scope !== undefined && args.scope !== null && args.scope !== 'PRIVATE') throw refuse('Share items with the Tarvel through approval.', 'BAD_USER_INPUT');
          if (Array.isArray(args.allowedWriteActions)) {
            const actions = args.allowedWriteActions.map(text);
            const unknown = actions.find((a) => !WRITE_ACTIONS.includes(a));
            if (unknown !== undefined) throw refuse(`No Google write action ${unknown}.`, 'BAD_USER_INPUT');
            g.allowedWriteActions = WRITE_ACTIONS.filter((a) => actions.includes(a));
          }
          if (args.scope === 'PRIVATE') {
            g.scope = 'PRIVATE';
            g.shareState = 'NONE';
          }
        }),
      upsertTarvelGoogleResourceRule: ({ input }: { input: Json }) =>
        this.changeGrant('upsertTarvelGoogleResourceRule', input, (g) => {
          const kind = text(input.kind);
          if (ITEM_KINDS[kind] !== g.product) throw refuse('This item does not belong to this Google grant.', 'BAD_USER_INPUT');
          const items = g.items as Json[];
          if (kind === 'GMAIL_QUERY') {
            // The search text stays with the service; answers never carry it.
            if (text(input.query).trim() === '') throw refuse('Enter a Gmail search.', 'BAD_USER_INPUT');
            items.push({ id: this.id('ggi'), kind, displayName: null });
            return;
          }
          const resourceId = text(input.resourceId);
          if (resourceId === '') throw refuse('Choose an item.', 'BAD_USER_INPUT');
          const id = 'ggi_' + resourceId;
          if (!items.some((i) => i.id === id)) items.push({ id, kind, displayName: text(input.displayName) || resourceId });
        }),
      removeTarvelGoogleResourceRule: (args: Json) =>
        this.changeGrant('removeTarvelGoogleResourceRule', args, (g) => {
          g.items = (g.items as Json[]).filter((i) => i.id !== args.itemId);
        }),
      disconnectTarvelGoogleProductGrant: (args: { grantId: string }) => {
        this.note('disconnectTarvelGoogleProductGrant', args);
        const { grant: found } = this.grantById(args.grantId);
        const ended: string[] = [];
        for (const home of this.google.values()) {
          home.grants = (home.grants as Json[]).filter((g) => {
            const same = g.product === found.product && g.accountEmail === found.accountEmail;
            if (same) ended.push(text(g.id));
            return !same;
          });
        }
        return ended;
      },
      requestTarvelGoogleShare: (args: Json) =>
        this.changeGrant('requestTarvelGoogleShare', args, (g, home) => {
          if (home.viewerCanApproveShares === true) {
            g.scope = 'SHARED';
            g.shareState = 'APPROVED';
          } else g.shareState = 'PENDING';
        }),
      approveTarvelGoogleShare: (args: Json) =>
        this.changeGrant('approveTarvelGoogleShare', args, (g, home) => {
          if (home.viewerCanApproveShares !== true) throw refuse('Only a Tarvel admin can approve sharing.', 'FORBIDDEN');
          if (g.shareState !== 'PENDING') throw refuse('Nothing is waiting for approval.', 'FAILED_PRECONDITION');
          g.scope = 'SHARED';
          g.shareState = 'APPROVED';
        }),
      tarvelGithubRepositories: ({ tarvelId }: { tarvelId: string }) => (this.github.get(tarvelId) ?? []).map((r) => copy(r.link)),
      upsertTarvelGithubRepository: (args: { tarvelId: string; owner: string; name: string }) => {
        this.note('upsertTarvelGithubRepository', args);
        const owner = args.owner.trim();
        const name = args.name.trim();
        if (!/^[A-Za-z0-9_.-]+$/.test(owner) || !/^[A-Za-z0-9_.-]+$/.test(name)) throw refuse('Enter a repository as owner/name.', 'BAD_USER_INPUT');
        const repositories = this.github.get(args.tarvelId) ?? [];
        this.github.set(args.tarvelId, repositories);
        let found = repositories.find((r) => text(r.link.owner).toLowerCase() === owner.toLowerCase() && text(r.link.name).toLowerCase() === name.toLowerCase());
        if (!found) {
          found = { tarvelId: args.tarvelId, link: repository({ id: this.id('ghr'), owner, name, appState: 'NOT_INSTALLED', repositoryAccess: false }), check: { status: 'NO_ACCESS', missingEvents: [] } };
          repositories.push(found);
        }
        return copy(found.link);
      },
      checkTarvelGithubRepositoryEvents: (args: { repositoryId: string }) => {
        this.note('checkTarvelGithubRepositoryEvents', args);
        const found = this.repositoryById(args.repositoryId);
        return { status: text(found.check.status) || 'CONFIRMED', missingEvents: copy(Array.isArray(found.check.missingEvents) ? found.check.missingEvents : []), repository: copy(found.link) };
      },
    };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    return operationName !== undefined && OPERATIONS.has(operationName) ? this.root() : undefined;
  }

  // The initiate route: a Google address for a known tarvel, refusals
  // otherwise; undefined for every other path.
  rest(method: string, path: string, body: unknown): { status: number; body?: unknown } | undefined {
    const match = INITIATE.exec(path);
    if (method !== 'POST' || !match) return undefined;
    const product = match[1];
    const args = isRecord(body) ? body : {};
    this.initiates.push({ product, ...copy(args) });
    if (!PRODUCTS.includes(product)) return { status: 404, body: { error: 'unknown_product' } };
    const home = this.google.get(text(args.tarvelId));
    if (!home) return { status: 404, body: { error: 'tarvel_not_found' } };
    const action = text(args.action);
    const target = text(args.reconnectConnectionId);
    if (!['connect', 'reconnect', 'expand_scopes'].includes(action) || (action === 'connect') !== (target === '')) return { status: 400, body: { error: 'invalid_reconnect_target' } };
    if (target !== '' && !(home.grants as Json[]).some((g) => g.connectionId === target)) return { status: 404, body: { error: 'connection_not_found' } };
    const seeded = Object.hasOwn(this.authorizationUrls, product) ? this.authorizationUrls[product] : undefined;
    const url = seeded !== undefined ? seeded : `https://accounts.google.com/o/oauth2/v2/auth?client_id=standin&scope=${encodeURIComponent(text(args.capabilities))}&state=${this.id('gstate')}`;
    return { status: 200, body: { authorizationUrl: url } };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST connections-services/seed': {
        const problems = this.seed(body as ConnectionsServicesSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST connections-services/backfill': {
        const found = this.setups.get(text(body.connectionId));
        if (!found || !isRecord(found.backfill)) return { ok: false, error: 'no history import runs for ' + JSON.stringify(body.connectionId) };
        for (const key of ['status', 'importedMessageCount', 'completedChannelCount', 'errorMessage'] as const) if (body[key] !== undefined) found.backfill[key] = body[key];
        const delivered = this.push(BACKFILL_SUBSCRIPTION, { slackWorkspaceBackfillUpdated: copy(found) }, (variables) => variables?.connectionId === found.id);
        return { ok: true, value: { delivered } };
      }
      case 'GET connections-services/state':
        return {
          ok: true,
          value: {
            requests: copy(this.log),
            initiates: copy(this.initiates),
            grants: Object.fromEntries([...this.google.values()].flatMap((home) => (home.grants as Json[]).map((g) => [g.id, copy(g)]))),
            slackRules: Object.fromEntries([...this.slack].map(([tarvelId, home]) => [tarvelId, copy(home.rules)])),
          },
        };
      default:
        return undefined;
    }
  }
}
