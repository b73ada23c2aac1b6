// A seed file: what a test would seed through the control API, in one JSON
// file that the stand-in loads before it listens (the demo's data). Every
// value is held to the schema first; a file that does not fit is refused
// whole, naming each value and the type its place needs.
import { readFileSync } from 'node:fs';
import type { Fixture, FixtureProblem } from './contract.ts';
import { FixtureChecker } from './fixture-check.ts';
import { SEED_SECTIONS } from './models/index.ts';
import { isRecord, withRelativeTimes, type SeedClock } from './records.ts';
import type { Standin } from './service.ts';

export interface SeedAccount {
  email: string;
  password: string;
  workspace: string;
  user: Record<string, unknown> & { id: string };
  account: Record<string, unknown> & { id: string };
}

export interface SeedFixture extends Fixture {
  operationName: string;
}

export interface Seed {
  accounts: SeedAccount[];
  fixtures: SeedFixture[];
  // Chat rows and activity for the lanes' module.
  lanes?: unknown;
  // Pending desktop notifications (`{notifications}`).
  push?: unknown;
  // The tarvels' messages, threads and reactions.
  chat?: unknown;
  // The sidebar's thread cards: `{tarvels: [{tarvelId, cards: [{rootMessageId, cardMetadata}]}]}`.
  threadCards?: unknown;
  // What needs the viewer: `{records, decisions, reviewOverrides}`.
  needsYou?: unknown;
  // The workspace search's corpus: `{tarvels, library, messages, users, related}`.
  search?: unknown;
  // The build pane's data: `{data, decisionQueues}` (queues by tarvel id).
  build?: unknown;
  // Tarvel settings, members, recovery and sharing: `{tarvels, users, settings}`.
  tarvelSettings?: unknown;
  // Your AI runs: `{runs, computers, recorded, events}`.
  agentPane?: unknown;
  // The tarvels as their pages load them: `{tarvels}`.
  tarvelPage?: unknown;
  // Todo lists by tarvel: `{tarvels: [{tarvelId, lists, workGroups}]}`.
  tasks?: unknown;
  // Calendar events, people and settings: `{events, users, externalUsers, tarvels, settings, feed}`.
  calendar?: unknown;
  // An event page's events, meeting records, chat, join information and links: `{events, transcripts, chatMessages, joinInfo, joinLinks, chats}`.
  calendarEvent?: unknown;
  // AI sessions: `{tarvels, timezones, exposureConfirmationRequired, workstreams, feed, sessionEvents, days}`.
  aiActivity?: unknown;
  // Memory boards by tarvel: `{tarvels: [{tarvelId, inboxTodoListId, groups, items, tasks, pinnedArtifactIds, proposal}]}`.
  memoryBoard?: unknown;
  // Set-up through an AI app: `{intents, items, checklists}` (items by intent id).
  setupIntents?: unknown;
  // Team set-up and invitations: `{offer, shareIntents, takenWorkspaces, invitations}`.
  teamSetup?: unknown;
  // The Library's artifacts by tarvel: `{tarvels: [{tarvelId, artifacts}]}`.
  typeHomes?: unknown;
  // Table rows as records: `{rows, syncs, users}` (users: display names by id).
  records?: unknown;
  // A tarvel's bots and automation: `{bots, runs, functionTriggers, tableSyncs, tools}`.
  bots?: unknown;
  // Data tables with their columns, rows and Apps: `{tables, pages, usage}`.
  datatables?: unknown;
  // A tarvel's files and their bytes: `{tarvels: [{tarvelId, links}], contents: [{fileId, text|base64|pdfText|png|lines}]}`.
  files?: unknown;
  // Artifact pages: `{tarvels, artifacts: [{kind, tarvelId, record, location, chat, deleted}]}`.
  artifacts?: unknown;
  // Page actions: `{revisions: [{id, modules: [{id, actions, records}]}], viewerId}`.
  pageActions?: unknown;
  // A tarvel's pages: `{tarvels: [{tarvelId, bar, pages (with revisions), drafts, moduleData, records}]}`.
  pages?: unknown;
  // App properties and Apps homes: `{apps: [{id, tarvelId, title, properties}], homes: [{tarvelId, items, entries}]}`.
  appProperties?: unknown;
  // A tarvel's Slack, Discord, Google and GitHub connections: `{slack, slackSetups, slackLinkReplacements, discord, google, googlePicker, googleAuthorizationUrls, github}`.
  connectionsServices?: unknown;
  // AI actions with their reviews: `{actions: [{…action, …review, approveResult}], userId}`.
  aiActions?: unknown;
  // Themes and Apps' appearances: `{themes: [{id, name, definition, versions, …}], apps: [{appId, themeId, followState, …}], generationPolls}`.
  themes?: unknown;
  // Public Apps of the guest bridge: `{apps: [{id, title, publicationId, access, people, publicationKey, capabilities, queries, …}]}`.
  appGuest?: unknown;
  // Apps with their bridge: `{apps: [{id, tarvelId, title, versionKey, publicationId, manifestVersion, capabilities, behaviour, data}]}`.
  apps?: unknown;
  // A tarvel's connections: `{sharedObjects, emailAddresses, mailDomain, webhooks, adapters, secrets, sessions}`, each record with its `tarvelId`.
  connections?: unknown;
  // Agent guidance: `{askNewProjects, computers, directApps, projects, tarvels, memoryStores, memoryFiles, grades, draftGrades}`.
  agentGuidance?: unknown;
  // The member's own access: `{password, signInMethods, basicAllowed, aiToolConnectionsEnabled, mcpSessions, desktopSessions, slackToken, googleGrants, account}`.
  settingsAccess?: unknown;
  // The meeting window: `{meetings, topics, transcripts (by event id), joinRequests, reactions}`.
  meeting?: unknown;
  // The member's profile: `{users, viewerId, verification}`.
  settingsProfile?: unknown;
  // The settings window's page list: `{accounts: [{accountId, attention, logoUrl, slackConnectionIds, connections, totalMembers}]}`.
  settingsWindow?: unknown;
  // The member's analytics choices: the privacy answer's fields (`consent`, `captureEnabled`, `expandedControls`, …).
  measurement?: unknown;
  // The participant drawer's people: `{users, profiles, emailUsers, slackUsers, externalUsers}`.
  participants?: unknown;
  // AI app connection checks: `{checks, answerAs}`.
  aiSetup?: unknown;
  // Shared-tarvel invitations: `{invitations: [{token, tarvel, expiresInMinutes?, …preview}], takenNames}`.
  connectAccept?: unknown;
  workspaceSecurity?: unknown;
  // Custom reactions, Tarvel email and Data adapters: `{accounts: [{accountId, reactionTypeCreationPolicy, reactionTypes, tarvelEmailEnabled, emailAddresses, adapters, tarvelMembers}], generatedImage}`.
  workspaceContent?: unknown;
  // The workspace's people and profile: `{accountId, workspace, businessName, timezone, logoUrl, capabilities, members, contacts, joinRequests, invitations, domainClaims, slackConnectionIds, connections}`.
  workspacePeople?: unknown;
}

export class SeedError extends Error {
  constructor(
    readonly file: string,
    readonly problems: string[],
    heading = 'does not fit the schema',
  ) {
    super(`The seed file ${file} ${heading}:\n` + problems.map((p) => '  ' + p).join('\n'));
  }
}

// A seed's sections: its accounts and fixtures, and each model's section of the table.
const SECTIONS = new Set(['accounts', 'fixtures', ...SEED_SECTIONS.map((section) => section.name)]);
const ACCOUNT_KEYS = new Set(['email', 'password', 'workspace', 'user', 'account']);
const FIXTURE_KEYS = new Set(['operationName', 'data', 'errors', 'status', 'accountId']);

function unknownKeys(value: Record<string, unknown>, known: Set<string>, path: string, problems: string[]): void {
  for (const key of Object.keys(value)) if (!known.has(key)) problems.push(`${path}.${key}: not part of a seed (${[...known].join(', ')})`);
}

function texts(value: Record<string, unknown>, keys: string[], path: string, problems: string[]): void {
  for (const key of keys) if (typeof value[key] !== 'string' || value[key] === '') problems.push(`${path}.${key}: expected a text, found ${JSON.stringify(value[key] ?? null)}`);
}

// A seed's times may be written relative to the moment it is read ("now",
// "now-2d", "today-3", "week+1 09:30"; src/records.ts), so that the demo's
// chat is of the last days and its calendar of this week whenever it runs.
// Its days and wall-clock times are the first account's, whose screens show them.
export function seedClock(seed: unknown, now: number = Date.now()): SeedClock {
  const first = isRecord(seed) && Array.isArray(seed.accounts) ? seed.accounts[0] : undefined;
  const zone = isRecord(first) && isRecord(first.user) ? first.user.timezone : undefined;
  return { now, timeZone: typeof zone === 'string' && zone !== '' ? zone : 'UTC' };
}

// The seed with its relative times made absolute. A member's activity
// heatmap counts its days in the member's own zone, as the drawer shows them.
export function resolveSeedTimes(seed: unknown, clock: SeedClock = seedClock(seed)): unknown {
  if (!isRecord(seed) || !isRecord(seed.participants) || !Array.isArray(seed.participants.profiles)) return withRelativeTimes(seed, clock);
  const users = Array.isArray(seed.participants.users) ? seed.participants.users.filter(isRecord) : [];
  const zones = new Map(users.map((u) => [u.id, typeof u.timezone === 'string' && u.timezone !== '' ? u.timezone : 'UTC']));
  const profiles = seed.participants.profiles.map((p) => (isRecord(p) ? withRelativeTimes(p, { now: clock.now, timeZone: zones.get(p.userId) ?? 'UTC' }) : p));
  return withRelativeTimes({ ...seed, participants: { ...seed.participants, profiles } }, clock);
}

// The problems of a parsed seed; none means it can be seeded as it is.
export function checkSeed(checker: FixtureChecker, written: unknown, clock: SeedClock = seedClock(written)): string[] {
  const seed = resolveSeedTimes(written, clock);
  const problems: string[] = [];
  const schemaProblems: FixtureProblem[] = [];
  if (!isRecord(seed)) return ['the seed must be an object with "accounts" and "fixtures"'];
  for (const key of Object.keys(seed)) if (!SECTIONS.has(key)) problems.push(`${key}: not a section of a seed (accounts, fixtures)`);
  const list = (name: string): unknown[] => {
    const value = seed[name] ?? [];
    if (Array.isArray(value)) return value;
    problems.push(`${name}: expected a list`);
    return [];
  };
  list('accounts').forEach((account, i) => {
    const path = `accounts[${i}]`;
    if (!isRecord(account)) return void problems.push(`${path}: expected an object`);
    unknownKeys(account, ACCOUNT_KEYS, path, problems);
    texts(account, ['email', 'password', 'workspace'], path, problems);
    for (const part of ['user', 'account'] as const) {
      if (!isRecord(account[part])) problems.push(`${path}.${part}: expected an object`);
    }
    // The sign-in mode answers the user with its account; both are records
    // of the schema's types, and both need their id.
    if (isRecord(account.user)) {
      if (account.user.id === undefined) problems.push(`${path}.user.id: expected ID!, found nothing`);
      schemaProblems.push(...checker.checkRecord('User', account.user, `${path}.user`));
    }
    if (isRecord(account.account)) {
      if (account.account.id === undefined) problems.push(`${path}.account.id: expected ID!, found nothing`);
      schemaProblems.push(...checker.checkRecord('Account', account.account, `${path}.account`));
    }
  });
  const names = new Set<string>();
  list('fixtures').forEach((fixture, i) => {
    const path = `fixtures[${i}]`;
    if (!isRecord(fixture)) return void problems.push(`${path}: expected an object`);
    unknownKeys(fixture, FIXTURE_KEYS, path, problems);
    texts(fixture, ['operationName'], path, problems);
    if (fixture.accountId !== undefined) texts(fixture, ['accountId'], path, problems);
    if (typeof fixture.operationName === 'string') {
      const name = fixture.operationName + (typeof fixture.accountId === 'string' ? ' for ' + fixture.accountId : '');
      if (names.has(name)) problems.push(`${path}.operationName: ${name} is seeded twice`);
      names.add(name);
    }
    if (fixture.errors !== undefined && !Array.isArray(fixture.errors)) problems.push(`${path}.errors: expected a list`);
    if (fixture.status !== undefined && !(Number.isInteger(fixture.status) && (fixture.status as number) >= 100 && (fixture.status as number) <= 599)) {
      problems.push(`${path}.status: expected an HTTP status`);
    }
    if (fixture.data !== null && fixture.data !== undefined) schemaProblems.push(...checker.checkOperationData(fixture.data, `${path}.data`));
  });
  for (const section of SEED_SECTIONS) if (section.check) schemaProblems.push(...section.check(checker, seed[section.name], problems));
  return [...problems, ...schemaProblems.map((p) => p.message)];
}

// Reads, checks and seeds the file, its relative times counted from `now`;
// throws SeedError with every problem.
export function loadSeed(standin: Standin, file: string, now: number = Date.now()): Seed {
  let written: unknown;
  try {
    written = JSON.parse(readFileSync(file, 'utf8'));
  } catch (error) {
    throw new SeedError(file, [(error as Error).message], 'could not be read');
  }
  const clock = seedClock(written, now);
  const parsed = resolveSeedTimes(written, clock);
  const problems = checkSeed(new FixtureChecker(standin.schema), parsed, clock);
  if (problems.length > 0) throw new SeedError(file, problems);
  const seed = { accounts: [], fixtures: [], ...(parsed as Partial<Seed>) } as Seed;
  for (const account of seed.accounts) {
    const refused = standin.signIn.seedAccount({ ...account });
    if (refused) throw new SeedError(file, [refused], 'was refused');
  }
  const misfits: string[] = [];
  seed.fixtures.forEach(({ operationName, ...fixture }, i) => {
    const misfit = standin.seedFixture(operationName, fixture);
    if (misfit) misfits.push(`fixtures[${i}] (${operationName}): ${misfit}`);
  });
  if (misfits.length > 0) throw new SeedError(file, misfits, 'does not fit its documents');
  const sections = parsed as Record<string, unknown>;
  for (const section of SEED_SECTIONS) {
    const refused = section.load?.(standin, sections[section.name]) ?? [];
    if (refused.length > 0) throw new SeedError(file, refused, 'was refused');
  }
  return seed;
}
