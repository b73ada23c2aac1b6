// A seed file: what a test would seed through the control API, in one JSON
// file that the stand-in loads before it listens (the demo's data). Every
// value is held to the schema first; a file that does not fit is refused
// whole, naming each value and the type its place needs.
import { readFileSync } from 'node:fs';
import { FixtureChecker, type FixtureProblem } from './fixture-check.ts';
import type { Fixture, Standin } from './service.ts';
import { isRecord, withRelativeTimes, type SeedClock } from './records.ts';
import { checkChatSection, seedChatSection } from './models/conversation/tarvel-chat-seed.ts';
import { aiActivitySeedProblems } from './models/ai/ai-activity.ts';
import { memoryBoardSeedProblems } from './models/work/memory-board.ts';
import { setupIntentsSeedProblems } from './models/ai/setup-intents.ts';
import { teamSetupSeedProblems } from './models/account/team-setup.ts';
import { tarvelRecordsSeedProblems } from './models/work/tarvel-records.ts';
import { botsSeedProblems } from './models/ai/bots.ts';
import { datatablesSeedProblems } from './models/work/datatables.ts';
import { filesSeedProblems } from './models/work/files.ts';
import { artifactsSeedProblems } from './models/work/artifacts.ts';
import { pageActionsSeedProblems } from './models/work/page-actions.ts';
import { aiActionsSeedProblems } from './models/ai/ai-actions.ts';
import { themesSeedProblems } from './models/work/themes.ts';
import { connectionsSeedProblems } from './models/tarvel/connections.ts';
import { pagesSeedProblems } from './models/work/pages.ts';
import { appPropertiesSeedProblems } from './models/work/app-properties.ts';
import { connectionsServicesSeedProblems } from './models/tarvel/connections-services.ts';
import { agentGuidanceSeedProblems } from './models/ai/agent-guidance.ts';
import { settingsProfileSeedProblems } from './models/account/settings-profile.ts';
import { settingsAccessSeedProblems } from './models/account/settings-access.ts';
import { measurementSeedProblems } from './models/account/measurement.ts';
import { aiSetupSeedProblems } from './models/ai/ai-setup.ts';
import { workspaceSecuritySeedProblems } from './models/account/workspace-security.ts';
import { workspaceContentSeedProblems } from './models/account/workspace-content.ts';
import { appGuestSeedProblems } from './models/work/app-guest.ts';
import { appsSeedProblems } from './models/work/app-bridge.ts';
import { meetingSeedProblems } from './models/calendar/meeting.ts';
import { settingsWindowSeedProblems } from './models/account/settings-window.ts';
import { participantsSeedProblems } from './models/conversation/participants.ts';
import { connectAcceptSeedProblems } from './models/tarvel/connect-accept.ts';
import { workspacePeopleSeedProblems } from './models/account/workspace-people.ts';
import { threadCardsSeedProblems } from './models/conversation/thread-cards.ts';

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

// A seed's sections, one per line so that each capability adds its own.
const SECTIONS = new Set([
  'accounts',
  'fixtures',
  'lanes',
  'push',
  'chat',
  'threadCards',
  'needsYou',
  'search',
  'build',
  'tarvelSettings',
  'agentPane',
  'tarvelPage',
  'tasks',
  'calendar',
  'calendarEvent',
  'aiActivity',
  'memoryBoard',
  'setupIntents',
  'teamSetup',
  'typeHomes',
  'records',
  'bots',
  'datatables',
  'files',
  'artifacts',
  'pageActions',
  'pages',
  'appProperties',
  'connectionsServices',
  'aiActions',
  'themes',
  'appGuest',
  'apps',
  'connections',
  'agentGuidance',
  'settingsProfile',
  'settingsAccess',
  'meeting',
  'settingsWindow',
  'measurement',
  'participants',
  'aiSetup',
  'connectAccept',
  'workspaceSecurity',
  'workspaceContent',
  'workspacePeople',
]);
const ACCOUNT_KEYS = new Set(['email', 'password', 'workspace', 'user', 'account']);
const FIXTURE_KEYS = new Set(['operationName', 'data', 'errors', 'status']);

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
    if (typeof fixture.operationName === 'string') {
      if (names.has(fixture.operationName)) problems.push(`${path}.operationName: ${fixture.operationName} is seeded twice`);
      names.add(fixture.operationName);
    }
    if (fixture.errors !== undefined && !Array.isArray(fixture.errors)) problems.push(`${path}.errors: expected a list`);
    if (fixture.status !== undefined && !(Number.isInteger(fixture.status) && (fixture.status as number) >= 100 && (fixture.status as number) <= 599)) {
      problems.push(`${path}.status: expected an HTTP status`);
    }
    if (fixture.data !== null && fixture.data !== undefined) schemaProblems.push(...checker.checkOperationData(fixture.data, `${path}.data`));
  });
  schemaProblems.push(...threadCardsSeedProblems(checker, seed.threadCards));
  schemaProblems.push(...needsYouProblems(checker, seed.needsYou, problems));
  schemaProblems.push(...listsProblems(checker, 'search', SEARCH_LISTS, seed.search, problems));
  schemaProblems.push(...buildProblems(checker, seed.build, problems));
  schemaProblems.push(...tarvelPageProblems(checker, seed.tarvelPage, problems));
  schemaProblems.push(...tasksProblems(checker, seed.tasks, problems));
  schemaProblems.push(...calendarProblems(checker, seed.calendar, problems));
  schemaProblems.push(...calendarEventProblems(checker, seed.calendarEvent, problems));
  schemaProblems.push(...typeHomesProblems(checker, seed.typeHomes, problems));
  schemaProblems.push(...aiActivitySeedProblems(checker, seed.aiActivity));
  schemaProblems.push(...memoryBoardSeedProblems(checker, seed.memoryBoard));
  schemaProblems.push(...setupIntentsSeedProblems(checker, seed.setupIntents));
  schemaProblems.push(...teamSetupSeedProblems(checker, seed.teamSetup));
  schemaProblems.push(...tarvelRecordsSeedProblems(checker, seed.records));
  schemaProblems.push(...botsSeedProblems(checker, seed.bots));
  schemaProblems.push(...datatablesSeedProblems(checker, seed.datatables));
  schemaProblems.push(...filesSeedProblems(checker, seed.files));
  schemaProblems.push(...artifactsSeedProblems(checker, seed.artifacts));
  schemaProblems.push(...pageActionsSeedProblems(checker, seed.pageActions));
  schemaProblems.push(...aiActionsSeedProblems(checker, seed.aiActions));
  schemaProblems.push(...pagesSeedProblems(checker, seed.pages));
  schemaProblems.push(...appPropertiesSeedProblems(checker, seed.appProperties));
  schemaProblems.push(...connectionsServicesSeedProblems(checker, seed.connectionsServices));
  schemaProblems.push(...themesSeedProblems(checker, seed.themes));
  if (seed.appGuest !== undefined) problems.push(...appGuestSeedProblems(seed.appGuest).map((p) => 'appGuest: ' + p));
  schemaProblems.push(...appsSeedProblems(checker, seed.apps));
  schemaProblems.push(...connectionsSeedProblems(checker, seed.connections));
  schemaProblems.push(...agentGuidanceSeedProblems(checker, seed.agentGuidance));
  schemaProblems.push(...settingsProfileSeedProblems(checker, seed.settingsProfile));
  schemaProblems.push(...settingsAccessSeedProblems(checker, seed.settingsAccess));
  schemaProblems.push(...participantsSeedProblems(checker, seed.participants));
  schemaProblems.push(...meetingSeedProblems(checker, seed.meeting));
  schemaProblems.push(...settingsWindowSeedProblems(checker, seed.settingsWindow));
  schemaProblems.push(...measurementSeedProblems(checker, seed.measurement));
  schemaProblems.push(...aiSetupSeedProblems(checker, seed.aiSetup));
  schemaProblems.push(...connectAcceptSeedProblems(checker, seed.connectAccept));
  schemaProblems.push(...workspaceSecuritySeedProblems(checker, seed.workspaceSecurity));
  schemaProblems.push(...workspaceContentSeedProblems(checker, seed.workspaceContent));
  schemaProblems.push(...workspacePeopleSeedProblems(checker, seed.workspacePeople));
  return [...problems, ...schemaProblems.map((p) => p.message), ...checkChatSection(checker, seed.chat)];
}

// A section of lists, each of records of one schema type.
function listsProblems(checker: FixtureChecker, name: string, lists: readonly [string, string][], section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push(`${name}: expected an object`);
    return [];
  }
  const out: FixtureProblem[] = [];
  for (const key of Object.keys(section)) {
    if (!lists.some(([k]) => k === key)) problems.push(`${name}.${key}: not part of the section (${lists.map(([k]) => k).join(', ')})`);
  }
  for (const [key, type] of lists) {
    const list = section[key] ?? [];
    if (!Array.isArray(list)) problems.push(`${name}.${key}: expected a list`);
    else list.forEach((value, i) => out.push(...checker.checkRecord(type, value, `${name}.${key}[${i}]`)));
  }
  return out;
}

const NEEDS_YOU_LISTS: [string, string][] = [
  ['records', 'TarvelNeedsYou'],
  ['decisions', 'ThreadDecision'],
  ['reviewOverrides', 'ReviewFindingOverride'],
];

// The needs-you section's lists, and the latest activity of objects by
// "<tarvel id>:<object id>".
function needsYouProblems(checker: FixtureChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (!isRecord(section)) return listsProblems(checker, 'needsYou', NEEDS_YOU_LISTS, section, problems);
  const { objectActivity, ...lists } = section;
  const out = listsProblems(checker, 'needsYou', NEEDS_YOU_LISTS, lists, problems);
  if (objectActivity === undefined) return out;
  if (!isRecord(objectActivity)) {
    problems.push('needsYou.objectActivity: expected lists by "<tarvel id>:<object id>"');
    return out;
  }
  for (const [key, list] of Object.entries(objectActivity)) {
    if (!Array.isArray(list)) problems.push(`needsYou.objectActivity.${key}: expected a list`);
    else list.forEach((value, i) => out.push(...checker.checkRecord('ObjectActivityEntry', value, `needsYou.objectActivity.${key}[${i}]`)));
  }
  return out;
}

const SEARCH_LISTS: [string, string][] = [
  ['tarvels', 'Tarvel'],
  ['library', 'CommandPaletteLibraryItem'],
  ['messages', 'TarvelMessageSearchHit'],
  ['users', 'AutocompleteUser'],
  ['related', 'CommandPaletteRelatedItem'],
];

// The build section's records are records of the schema's types.
function buildProblems(checker: FixtureChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push('build: expected an object');
    return [];
  }
  for (const key of Object.keys(section)) if (key !== 'data' && key !== 'decisionQueues') problems.push(`build.${key}: not part of the section (data, decisionQueues)`);
  const out: FixtureProblem[] = [];
  const data = section.data ?? [];
  if (!Array.isArray(data)) problems.push('build.data: expected a list');
  else data.forEach((value, i) => out.push(...checker.checkRecord('TarvelBuildData', value, `build.data[${i}]`)));
  const queues = section.decisionQueues ?? {};
  if (!isRecord(queues)) problems.push('build.decisionQueues: expected an object of lists by tarvel id');
  else
    for (const [tarvelId, list] of Object.entries(queues)) {
      if (!Array.isArray(list)) problems.push(`build.decisionQueues.${tarvelId}: expected a list`);
      else list.forEach((value, i) => out.push(...checker.checkRecord('TarvelDecisionQueue', value, `build.decisionQueues.${tarvelId}[${i}]`)));
    }
  return out;
}

// The tarvel page's section: tarvel records of the schema's type.
function tarvelPageProblems(checker: FixtureChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || !Array.isArray(section.tarvels)) {
    problems.push('tarvelPage: expected an object with a list of tarvels');
    return [];
  }
  return section.tarvels.flatMap((tarvel, i) => checker.checkRecord('Tarvel', tarvel, `tarvelPage.tarvels[${i}]`));
}

// The calendar section: events of the schema's type (with their tarvel,
// account and owner ids beside), the feed and the people to pick from.
function calendarProblems(checker: FixtureChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push('calendar: expected an object');
    return [];
  }
  const list = (key: string) => (Array.isArray(section[key]) ? (section[key] as unknown[]) : []);
  return [
    ...list('events').flatMap((event, i) => {
      if (!isRecord(event)) return [{ path: `calendar.events[${i}]`, expected: 'an object', message: `calendar.events[${i}]: expected an object` }];
      const { accountId: _a, tarvelId: _t, ownerId: _o, ...record } = event;
      return checker.checkRecord('CalendarEvent', record, `calendar.events[${i}]`);
    }),
    ...list('users').flatMap((user, i) => checker.checkRecord('AutocompleteUser', user, `calendar.users[${i}]`)),
    ...list('externalUsers').flatMap((user, i) => checker.checkRecord('CalendarExternalUser', user, `calendar.externalUsers[${i}]`)),
    ...(isRecord(section.feed) ? checker.checkRecord('CalendarFeed', { id: 'feed', url: '', webcalUrl: '', tarvelIds: [], includeNewTarvels: false, ...section.feed }, 'calendar.feed') : []),
  ];
}

// The event page's section: meeting records of the schema's type (the
// event and occurrence beside them) and the rest by event.
function calendarEventProblems(checker: FixtureChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) {
    problems.push('calendarEvent: expected an object');
    return [];
  }
  const list = (key: string) => (Array.isArray(section[key]) ? (section[key] as unknown[]) : []);
  const checked = (key: string, type: string) =>
    list(key).flatMap((entry, i) => {
      if (!isRecord(entry)) return [{ path: `calendarEvent.${key}[${i}]`, expected: 'an object', message: `calendarEvent.${key}[${i}]: expected an object` }];
      const { eventId: _e, occurrenceStartAt: _o, ...record } = entry;
      return checker.checkRecord(type, type === 'MeetingTranscript' ? { ...record, occurrenceStartAt: _o ?? null } : record, `calendarEvent.${key}[${i}]`);
    });
  const events = list('events').flatMap((event, i) => {
    if (!isRecord(event)) return [{ path: `calendarEvent.events[${i}]`, expected: 'an object', message: `calendarEvent.events[${i}]: expected an object` }];
    const { accountId: _a, tarvelId: _t, ownerId: _o, ...record } = event;
    return checker.checkRecord('CalendarEvent', record, `calendarEvent.events[${i}]`);
  });
  return [...events, ...checked('transcripts', 'MeetingTranscript'), ...checked('chatMessages', 'MeetingChatMessage'), ...checked('joinLinks', 'MeetingJoinLink')];
}

// The tasks section: lists and work groups of the schema's types, by tarvel.
function tasksProblems(checker: FixtureChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || !Array.isArray(section.tarvels)) {
    problems.push('tasks: expected an object with a list of tarvels');
    return [];
  }
  return section.tarvels.flatMap((entry, i) => {
    if (!isRecord(entry)) return [{ path: `tasks.tarvels[${i}]`, expected: 'an object', message: `tasks.tarvels[${i}]: expected an object` }];
    const lists = Array.isArray(entry.lists) ? entry.lists : [];
    const groups = Array.isArray(entry.workGroups) ? entry.workGroups : [];
    return [
      ...lists.flatMap((list, j) => checker.checkRecord('TodoList', list, `tasks.tarvels[${i}].lists[${j}]`)),
      ...groups.flatMap((group, j) => checker.checkRecord('TarvelWorkGroup', group, `tasks.tarvels[${i}].workGroups[${j}]`)),
    ];
  });
}

// The type homes section: the Library's artifacts of the schema's type, by tarvel.
function typeHomesProblems(checker: FixtureChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || !Array.isArray(section.tarvels)) {
    problems.push('typeHomes: expected an object with a list of tarvels');
    return [];
  }
  return section.tarvels.flatMap((entry, i) => {
    if (!isRecord(entry) || typeof entry.tarvelId !== 'string' || !Array.isArray(entry.artifacts)) {
      return [{ path: `typeHomes.tarvels[${i}]`, expected: 'an object with a tarvelId and artifacts', message: `typeHomes.tarvels[${i}]: expected an object with a tarvelId and artifacts` }];
    }
    return entry.artifacts.flatMap((artifact, j) => checker.checkRecord('TarvelLibraryArtifact', artifact, `typeHomes.tarvels[${i}].artifacts[${j}]`));
  });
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
  const laneProblems = standin.lanes.seed(seed.lanes);
  if (laneProblems.length > 0) throw new SeedError(file, laneProblems, 'was refused');
  const pushProblems = standin.pushDesktop.seed(seed.push);
  if (pushProblems.length > 0) throw new SeedError(file, pushProblems, 'was refused');
  const chatProblems = seedChatSection(standin, seed.chat);
  if (chatProblems.length > 0) throw new SeedError(file, chatProblems, 'was refused');
  const cardProblems = standin.threadCards.seedSection(seed.threadCards);
  if (cardProblems.length > 0) throw new SeedError(file, cardProblems, 'was refused');
  if (seed.needsYou !== undefined) standin.needsYou.seed(seed.needsYou as Parameters<Standin['needsYou']['seed']>[0]);
  // The check above has held the search section to its lists.
  if (seed.search !== undefined) {
    const answer = standin.search.control('POST search', seed.search as Record<string, unknown>);
    if (answer && !answer.ok) throw new SeedError(file, ['search: ' + answer.error], 'was refused');
  }
  if (seed.build !== undefined) standin.tarvelBuild.seed(seed.build as Parameters<Standin['tarvelBuild']['seed']>[0]);
  // The tarvel records first: the settings section writes into them.
  if (seed.tarvelPage !== undefined) {
    const kept = standin.tarvelPage.control('POST tarvel-page/tarvels', seed.tarvelPage as Record<string, unknown>);
    if (kept && !kept.ok) throw new SeedError(file, [kept.error], 'was refused');
  }
  const settingsProblems = standin.tarvelSettings.seed(seed.tarvelSettings);
  if (settingsProblems.length > 0) throw new SeedError(file, settingsProblems, 'was refused');
  if (seed.agentPane !== undefined) {
    const refused = isRecord(seed.agentPane) ? standin.agentPane.seed(seed.agentPane) : 'agentPane: expected an object';
    if (refused) throw new SeedError(file, [refused], 'was refused');
  }
  const taskProblems = standin.tasks.seed(seed.tasks as Parameters<Standin['tasks']['seed']>[0]);
  if (taskProblems.length > 0) throw new SeedError(file, taskProblems, 'was refused');
  const calendarSeedProblems = standin.calendar.seed(seed.calendar as Parameters<Standin['calendar']['seed']>[0]);
  if (calendarSeedProblems.length > 0) throw new SeedError(file, calendarSeedProblems, 'was refused');
  const eventPageProblems = standin.calendarEvent.seed(seed.calendarEvent as Parameters<Standin['calendarEvent']['seed']>[0]);
  if (eventPageProblems.length > 0) throw new SeedError(file, eventPageProblems, 'was refused');
  const typeHomeProblems = standin.typeHomes.seed(seed.typeHomes as Parameters<Standin['typeHomes']['seed']>[0]);
  if (typeHomeProblems.length > 0) throw new SeedError(file, typeHomeProblems, 'was refused');
  if (seed.aiActivity !== undefined) {
    const refused = isRecord(seed.aiActivity) ? standin.aiActivity.seed(seed.aiActivity) : 'aiActivity: expected an object';
    if (refused) throw new SeedError(file, [refused], 'was refused');
  }
  const boardProblems = standin.memoryBoard.seed(seed.memoryBoard as Parameters<Standin['memoryBoard']['seed']>[0]);
  if (boardProblems.length > 0) throw new SeedError(file, boardProblems, 'was refused');
  if (seed.setupIntents !== undefined) {
    if (!isRecord(seed.setupIntents)) throw new SeedError(file, ['setupIntents: expected an object'], 'was refused');
    standin.setupIntents.seed(seed.setupIntents);
  }
  if (seed.teamSetup !== undefined) standin.teamSetup.seed(seed.teamSetup as Parameters<Standin['teamSetup']['seed']>[0]);
  const recordProblems = standin.tarvelRecords.seed(seed.records as Parameters<Standin['tarvelRecords']['seed']>[0]);
  if (recordProblems.length > 0) throw new SeedError(file, recordProblems, 'was refused');
  const botProblems = standin.bots.seed(seed.bots as Parameters<Standin['bots']['seed']>[0]);
  if (botProblems.length > 0) throw new SeedError(file, botProblems, 'was refused');
  const tableProblems = standin.datatables.seed(seed.datatables as Parameters<Standin['datatables']['seed']>[0]);
  if (tableProblems.length > 0) throw new SeedError(file, tableProblems, 'was refused');
  const fileProblems = standin.files.seed(seed.files as Parameters<Standin['files']['seed']>[0]);
  if (fileProblems.length > 0) throw new SeedError(file, fileProblems, 'was refused');
  const artifactProblems = standin.artifacts.seed(seed.artifacts);
  if (artifactProblems.length > 0) throw new SeedError(file, artifactProblems, 'was refused');
  const pageActionProblems = standin.pageActions.seed(seed.pageActions as Parameters<Standin['pageActions']['seed']>[0]);
  if (pageActionProblems.length > 0) throw new SeedError(file, pageActionProblems, 'was refused');
  const pageProblems = seed.pages === undefined ? [] : standin.pages.seed(seed.pages);
  if (pageProblems.length > 0) throw new SeedError(file, pageProblems, 'was refused');
  const appPropertyProblems = standin.appProperties.seed(seed.appProperties as Parameters<Standin['appProperties']['seed']>[0]);
  if (appPropertyProblems.length > 0) throw new SeedError(file, appPropertyProblems, 'was refused');
  const connectionProblems = standin.connectionsServices.seed(seed.connectionsServices as Parameters<Standin['connectionsServices']['seed']>[0]);
  if (connectionProblems.length > 0) throw new SeedError(file, connectionProblems, 'was refused');
  const aiActionProblems = standin.aiActions.seed(seed.aiActions as Parameters<Standin['aiActions']['seed']>[0]);
  if (aiActionProblems.length > 0) throw new SeedError(file, aiActionProblems, 'was refused');
  standin.themes.seed(seed.themes as Parameters<Standin['themes']['seed']>[0]);
  const appGuestProblems = seed.appGuest === undefined ? [] : standin.appGuest.seed(seed.appGuest);
  if (appGuestProblems.length > 0) throw new SeedError(file, appGuestProblems, 'was refused');
  const guidanceProblems = standin.agentGuidance.seed(seed.agentGuidance as Parameters<Standin['agentGuidance']['seed']>[0]);
  if (guidanceProblems.length > 0) throw new SeedError(file, guidanceProblems, 'was refused');
  const profileProblems = standin.settingsProfile.seed(seed.settingsProfile as Parameters<Standin['settingsProfile']['seed']>[0]);
  if (profileProblems.length > 0) throw new SeedError(file, profileProblems, 'was refused');
  const accessProblems = standin.settingsAccess.seed(seed.settingsAccess as Parameters<Standin['settingsAccess']['seed']>[0]);
  if (accessProblems.length > 0) throw new SeedError(file, accessProblems, 'was refused');
  const appProblems = standin.appBridge.seedBaseline(seed.apps);
  if (appProblems.length > 0) throw new SeedError(file, appProblems, 'was refused');
  standin.tarvelConnections.seed(seed.connections as Parameters<Standin['tarvelConnections']['seed']>[0]);
  const meetingProblems = standin.meeting.seed(seed.meeting as Parameters<Standin['meeting']['seed']>[0]);
  if (meetingProblems.length > 0) throw new SeedError(file, meetingProblems, 'was refused');
  const settingsWindowProblems = standin.settingsWindow.seed(seed.settingsWindow as Parameters<Standin['settingsWindow']['seed']>[0]);
  if (settingsWindowProblems.length > 0) throw new SeedError(file, settingsWindowProblems, 'was refused');
  if (seed.measurement !== undefined) standin.measurement.control('POST measurement/privacy', seed.measurement as Record<string, unknown>);
  const participantProblems = standin.participants.seed(seed.participants as Parameters<Standin['participants']['seed']>[0]);
  if (participantProblems.length > 0) throw new SeedError(file, participantProblems, 'was refused');
  standin.aiSetup.seed(seed.aiSetup as Parameters<Standin['aiSetup']['seed']>[0]);
  const invitationProblems = standin.connectAccept.seed(seed.connectAccept as Parameters<Standin['connectAccept']['seed']>[0]);
  if (invitationProblems.length > 0) throw new SeedError(file, invitationProblems, 'was refused');
  const securityProblems = standin.workspaceSecurity.seed(seed.workspaceSecurity as Parameters<Standin['workspaceSecurity']['seed']>[0]);
  if (securityProblems.length > 0) throw new SeedError(file, securityProblems, 'was refused');
  const contentProblems = standin.workspaceContent.seed(seed.workspaceContent as Parameters<Standin['workspaceContent']['seed']>[0]);
  if (contentProblems.length > 0) throw new SeedError(file, contentProblems, 'was refused');
  const peopleProblems = standin.workspacePeople.seed(seed.workspacePeople as Parameters<Standin['workspacePeople']['seed']>[0]);
  if (peopleProblems.length > 0) throw new SeedError(file, peopleProblems, 'was refused');
  return seed;
}
