// The seed file: the demo's fixture fits the schema and signs in; values of
// the wrong type are refused with their path and the type their place needs,
// also by the stand-in's command, which then does not start.
import assert from 'node:assert/strict';
import { execFile, spawn } from 'node:child_process';
import { readFileSync, mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { FixtureChecker } from '../src/fixture-check.ts';
import { checkSeed, loadSeed, resolveSeedTimes, seedClock } from '../src/seed.ts';
import { dateIn, relativeTime, withRelativeTimes } from '../src/records.ts';
import { Standin } from '../src/service.ts';
import { SCHEMA, STANDIN_DIR as HERE } from './standin.testkit.ts';

const DEMO = join(HERE, 'fixtures/demo.json');
const demo = () => JSON.parse(readFileSync(DEMO, 'utf8'));
const checker = new FixtureChecker(new Standin({ schemaSdl: SCHEMA }).schema);

test('the demo fixture fits the schema and its first account signs in', () => {
  assert.deepEqual(checkSeed(checker, demo()), []);
  const standin = new Standin({ schemaSdl: SCHEMA });
  const seed = loadSeed(standin, DEMO);
  assert.ok(seed.accounts.length >= 4, 'a handful of members');
  const { email, password, workspace } = seed.accounts[0];
  const signIn = standin.answer(
    'SignIn',
    'mutation SignIn($input: BeginPasswordLoginInput!) { beginPasswordLogin(input: $input) { status user { id displayName avatarUrl presenceStatus account { workspace businessName } } } }',
    { input: { email, password } },
  ).body as { data: { beginPasswordLogin: { status: string; user: { displayName: string; avatarUrl: string; account: { workspace: string } } } } };
  const outcome = signIn.data.beginPasswordLogin;
  assert.equal(outcome.status, 'authenticated');
  assert.equal(outcome.user.account.workspace, workspace);
  assert.match(outcome.user.avatarUrl, /^data:image\/svg\+xml,/);
  const rows = standin.answer(
    'SidebarNavigationChangesSinceQuery',
    'query SidebarNavigationChangesSinceQuery { sidebarNavigationChangesSince { rows { itemKind title } } }',
    {},
  ).body as { data: { sidebarNavigationChangesSince: { rows: { itemKind: string }[] } } };
  assert.ok(rows.data.sidebarNavigationChangesSince.rows.filter((r) => r.itemKind === 'tarvel').length >= 3, 'a few tarvels');
  // The demo's pages: one the viewer administers, one archived.
  const page = (name: string) =>
    (standin.answer('tarvelSlugDataOperationsTarvelMetaQuery', 'query tarvelSlugDataOperationsTarvelMetaQuery($name: String!) { tarvelByName(name: $name) { viewerRole archivedAt } }', { name }).body as {
      data: { tarvelByName: { viewerRole: string | null; archivedAt: string | null } | null };
    }).data.tarvelByName;
  assert.equal(page('launch-plan')?.viewerRole, 'ADMIN');
  assert.notEqual(page('retro-2024')?.archivedAt ?? null, null);
});

// Each case changes one value of the demo fixture; the refusal names it.
const WRONG: { what: string; change: (seed: any) => void; message: string }[] = [
  {
    what: "an object activity's summary as a number",
    change: (s) => (s.needsYou.objectActivity['tarvel_launch:tmsg_launch_day'][0].summary = 7),
    message: 'needsYou.objectActivity.tarvel_launch:tmsg_launch_day[0].summary: expected String! (a text), found the number 7',
  },
  {
    what: "a member's id as a number",
    change: (s) => (s.accounts[2].user.id = 7),
    message: 'accounts[2].user.id: expected ID! (a text), found the number 7',
  },
  {
    what: 'null where the schema needs a value',
    change: (s) => (s.fixtures[0].data.sidebarNavigationChangesSince.rows[0].targetId = null),
    message: 'fixtures[0].data.sidebarNavigationChangesSince.rows[0].targetId: expected ID!, found null',
  },
  {
    what: 'a field the type does not have',
    change: (s) => (s.accounts[1].user.nickname = 'M'),
    message: 'accounts[1].user.nickname: User has no field nickname',
  },
  {
    what: 'a value outside the enumeration',
    change: (s) => (s.fixtures[0].data.sidebarNavigationChangesSince.rows[1].itemKind = 'folder'),
    message: 'fixtures[0].data.sidebarNavigationChangesSince.rows[1].itemKind: expected SidebarNavigationItemKind (one of tarvel, thread), found the text "folder"',
  },
  {
    what: 'a time without a zone',
    change: (s) => (s.fixtures[0].data.sidebarNavigationChangesSince.serverTime = '2025-03-03 09:00'),
    message: 'fixtures[0].data.sidebarNavigationChangesSince.serverTime: expected DateTime (an ISO 8601 time with a zone), found the text "2025-03-03 09:00"',
  },
  {
    what: 'a record where a list belongs',
    change: (s) => (s.fixtures[0].data.sidebarNavigationChangesSince.membershipChanges = {}),
    message: 'fixtures[0].data.sidebarNavigationChangesSince.membershipChanges: expected [SidebarNavigationMembershipChange!]!, found an object',
  },
  {
    what: 'a text where a flag belongs',
    change: (s) => (s.accounts[0].user.isAdmin = 'yes'),
    message: 'accounts[0].user.isAdmin: expected Boolean (true or false), found the text "yes"',
  },
  {
    what: 'a root field no root type has',
    change: (s) => (s.fixtures[0].data = { workspaceMembers: [] }),
    message: 'fixtures[0].data: no root type has the field(s) workspaceMembers',
  },
  {
    what: 'an account without its id',
    change: (s) => delete s.accounts[3].account.id,
    message: 'accounts[3].account.id: expected ID!, found nothing',
  },
  {
    what: "a chat message's time without a zone",
    change: (s) => (s.chat.tarvels[0].messages[0].createdAt = '2025-03-03 08:50'),
    message: 'chat.tarvels[0].messages[0].createdAt: expected DateTime! (an ISO 8601 time with a zone), found the text "2025-03-03 08:50"',
  },
  {
    what: "a number for a reacting person's id",
    change: (s) => (s.chat.tarvels[0].messages[0].reactions[0].users[0].id = 7),
    message: 'chat.tarvels[0].messages[0].reactions[0].users[0].id: expected ID! (a text), found the number 7',
  },
  {
    what: 'one message in two tarvels',
    change: (s) => s.chat.tarvels[1].messages.push(s.chat.tarvels[0].messages[0]),
    message: 'chat.tarvels[1].messages[4].id: tmsg_launch_day is seeded twice',
  },
  {
    what: 'a key the chat section does not have',
    change: (s) => (s.chat.members = []),
    message: 'chat.members: not part of the chat section (viewer, reactionTypes, reactionImages, shortcuts, tarvels, attachedWorkstreams, incompleteRoots, linkMetadata)',
  },
  {
    what: 'a search hit with a field its type does not have',
    change: (s) => (s.search.messages[0].author = 'Mara'),
    message: 'search.messages[0].author: TarvelMessageSearchHit has no field author',
  },
  {
    what: "a tarvel page record's field the type does not have",
    change: (s) => (s.tarvelPage.tarvels[0].owner = 'robin'),
    message: 'tarvelPage.tarvels[0].owner: Tarvel has no field owner',
  },
  {
    what: 'a tarvel page section without its list',
    change: (s) => (s.tarvelPage = { tarvel: {} }),
    message: 'tarvelPage: expected an object with a list of tarvels',
  },
  {
    what: 'a section a seed does not have',
    change: (s) => (s.members = []),
    message: 'members: not a section of a seed (accounts, fixtures)',
  },
];

test('a value of the wrong type is refused with its path and expected type', async (t) => {
  for (const c of WRONG) {
    await t.test(c.what, () => {
      const seed = demo();
      c.change(seed);
      assert.deepEqual(checkSeed(checker, seed), [c.message]);
    });
  }
});

function standinCommand(args: string[]): Promise<{ status: number | null; stdout: string; stderr: string }> {
  return new Promise((resolve) => {
    execFile(process.execPath, ['--import', 'tsx', 'src/main.ts', '--port', '0', '--idle-ms', '5000', ...args], { cwd: HERE, timeout: 20000 }, (error, stdout, stderr) =>
      resolve({ status: error ? (typeof error.code === 'number' ? error.code : null) : 0, stdout, stderr }),
    );
  });
}

test('the stand-in does not start with a seed that does not fit', async () => {
  const dir = mkdtempSync(join(tmpdir(), 'standin-seed-'));
  try {
    const seed = demo();
    seed.accounts[2].user.id = 7;
    writeFileSync(join(dir, 'seed.json'), JSON.stringify(seed));
    const { status, stdout, stderr } = await standinCommand(['--seed', join(dir, 'seed.json')]);
    assert.equal(status, 2);
    assert.equal(stdout, '', 'it never listened');
    assert.match(stderr, /does not fit the schema/);
    assert.match(stderr, /accounts\[2\]\.user\.id: expected ID! \(a text\), found the number 7/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a stand-in whose parent is gone ends by itself', async () => {
  // The shell starts the stand-in in the background, names it, and ends.
  const shell = spawn('sh', ['-c', `"${process.execPath}" --import tsx src/main.ts --port 0 --idle-ms 0 --parent $$ & echo $!; sleep 1`], {
    cwd: HERE,
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  let out = '';
  shell.stdout.on('data', (chunk: Buffer) => (out += chunk.toString()));
  await new Promise((resolve) => shell.on('exit', resolve));
  const pid = Number(out.split('\n')[0]);
  assert.ok(pid > 0, `the shell named the stand-in: ${JSON.stringify(out)}`);
  const alive = () => {
    try {
      process.kill(pid, 0);
      return true;
    } catch {
      return false;
    }
  };
  const deadline = Date.now() + 15000;
  while (alive() && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
  if (alive()) process.kill(pid, 'SIGKILL');
  assert.equal(alive(), false, 'the stand-in outlived its parent');
});

// The demo's chat as the application asks for it, through the models the
// seed filled.
test("the demo's tarvels hold a chat with threads, reactions, AI answers and special rows", async () => {
  const standin = new Standin({ schemaSdl: SCHEMA });
  loadSeed(standin, DEMO);
  const ask = async (name: string, query: string, variables: Record<string, unknown>) => {
    const body = JSON.parse(JSON.stringify((await standin.answerEventually(name, query, variables)).body));
    assert.equal(body.errors, undefined, JSON.stringify(body.errors));
    return body.data;
  };
  const M = 'id type payload parentMessageId replyCount reactions { key kind customReactionImageUrl count hasReacted }';
  const page = async (tarvelId: string) =>
    (await ask('tarvelSlugDataOperationsTarvelMessagesPageQuery', `query tarvelSlugDataOperationsTarvelMessagesPageQuery($tarvelId: ID!, $limit: Int!) { tarvelMessagesPage(tarvelId: $tarvelId, limit: $limit) { messages { ${M} } } }`, { tarvelId, limit: 50 }))
      .tarvelMessagesPage.messages as any[];
  const thread = async (tarvelId: string, rootMessageId: string) =>
    (await ask('tarvelSlugDataOperationsTarvelThreadQuery', `query tarvelSlugDataOperationsTarvelThreadQuery($tarvelId: ID!, $rootMessageId: ID!) { tarvelThread(tarvelId: $tarvelId, rootMessageId: $rootMessageId) { rootMessage { ${M} } replies { ${M} } attachedWorkstreams(first: 25) { workstream { id name } } } }`, { tarvelId, rootMessageId }))
      .tarvelThread;
  const window = async (tarvelId: string) =>
    (await ask('chatSyncAdapterRecentWindowQuery', 'query chatSyncAdapterRecentWindowQuery($tarvelId: ID!) { tarvelChatRecentWindow(tarvelId: $tarvelId) { rows { messageId } } }', { tarvelId }))
      .tarvelChatRecentWindow.rows as { messageId: string }[];

  const launch = await page('tarvel_launch');
  const types = new Set(launch.map((m) => m.type));
  for (const type of ['user_message', 'ai_message', 'tarvel_member_added', 'workstream_update_pushed']) assert.ok(types.has(type), type);
  assert.ok(launch.some((m) => m.type === 'ai_message' && /```\w*\n[^]*\n```/.test(m.payload.content)), 'an AI answer with a code block');
  const windowIds = new Set((await window('tarvel_launch')).map((r) => r.messageId));
  assert.ok(launch.every((m) => windowIds.has(m.id)), 'the lane carries the history');

  // Every counted thread holds its replies, each in its root's tarvel.
  const directory = demo().fixtures.find((f: { operationName: string }) => f.operationName === 'tarvelsTarvelsDirectoryQuery').data.tarvelDirectory as { id: string }[];
  let threads = 0;
  for (const { id: tarvelId } of directory) {
    for (const root of (await page(tarvelId)).filter((m) => m.replyCount > 0)) {
      const t = await thread(tarvelId, root.id);
      assert.equal(t.replies.length, root.replyCount, root.id);
      threads += 1;
    }
  }
  assert.ok(threads >= 2, 'a few threads');
  const day = await thread('tarvel_launch', 'tmsg_launch_day');
  assert.deepEqual(day.attachedWorkstreams.map((a: any) => a.workstream.name), ['Launch readiness review']);

  // Reactions are counted for the viewer, and a custom one's image is served.
  const reactions = launch.flatMap((m) => m.reactions ?? []);
  assert.ok(reactions.some((g) => g.hasReacted) && reactions.some((g) => !g.hasReacted), 'some of the viewer’s, some not');
  const custom = reactions.find((g) => g.kind === 'custom');
  const image = standin.tarvelReactions.file('GET', custom.customReactionImageUrl.replace(/[^/]+$/, 'reaction-sm'));
  assert.equal(image?.contentType, 'image/svg+xml');
  const metadata = await ask(
    'tarvelSlugDataOperationsTarvelReactionMetadataQuery',
    'query tarvelSlugDataOperationsTarvelReactionMetadataQuery($accountId: ID!) { reactionTypes(accountId: $accountId) { name imageUrl } }',
    { accountId: 'acct_harbor' },
  );
  for (const type of metadata.reactionTypes) assert.ok(standin.tarvelReactions.file('GET', type.imageUrl), type.name);
  const token = ':' + custom.key.slice('custom:'.length) + ':';
  assert.ok(launch.some((m) => typeof m.payload?.content === 'string' && m.payload.content.includes(token)), 'a message names the custom reaction');
});

test('a chat section a model refuses stops the seed', () => {
  const dir = mkdtempSync(join(tmpdir(), 'standin-seed-'));
  try {
    const seed = demo();
    seed.chat.reactionImages[0].id = '../escape';
    writeFileSync(join(dir, 'seed.json'), JSON.stringify(seed));
    assert.throws(() => loadSeed(new Standin({ schemaSdl: SCHEMA }), join(dir, 'seed.json')), /was refused:\n  chat: every image needs an id/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// ---- relative times -----------------------------------------------------------

// A Thursday evening in winter; Lisbon is then on UTC, Tokyo nine hours ahead.
const THURSDAY = Date.parse('2026-12-17T21:15:00Z');

test('a relative time is made absolute from the clock, in its zone', async (t) => {
  const cases: { text: string; zone?: string; now?: number; reads: string | undefined }[] = [
    { text: 'now', reads: '2026-12-17T21:15:00.000Z' },
    { text: 'now-90m', reads: '2026-12-17T19:45:00.000Z' },
    { text: 'now+2h', reads: '2026-12-17T23:15:00.000Z' },
    { text: 'now-1d3h30m', reads: '2026-12-16T17:45:00.000Z' },
    { text: 'now-45s', reads: '2026-12-17T21:14:15.000Z' },
    { text: 'now-1.5h', reads: '2026-12-17T19:45:00.000Z' },
    { text: 'today', reads: '2026-12-17' },
    { text: 'today-3', reads: '2026-12-14' },
    { text: 'today+15', reads: '2027-01-01' },
    // Tokyo is already on Friday.
    { text: 'today', zone: 'Asia/Tokyo', reads: '2026-12-18' },
    { text: 'today 09:30', reads: '2026-12-17T09:30:00.000Z' },
    { text: 'today-1 14:00', zone: 'Asia/Tokyo', reads: '2026-12-17T05:00:00.000Z' },
    // The week begins on the Sunday before, as the calendar shows it.
    { text: 'week+1', reads: '2026-12-14' },
    { text: 'week+1 09:30', reads: '2026-12-14T09:30:00.000Z' },
    { text: 'week+3 14:00:05', zone: 'America/Chicago', reads: '2026-12-16T20:00:05.000Z' },
    { text: 'week+5 00:00Z', zone: 'Asia/Tokyo', reads: '2026-12-18T00:00:00.000Z' },
    { text: 'week-6', reads: '2026-12-07' },
    // Summer time: the same wall clock is an hour earlier in UTC.
    { text: 'week+1 09:30', now: Date.parse('2026-07-01T12:00:00Z'), reads: '2026-06-29T08:30:00.000Z' },
    { text: 'today', zone: 'Not/AZone', reads: '2026-12-17' },
    // Words that only look alike stay as they are.
    { text: 'week', reads: undefined },
    { text: 'weekly', reads: undefined },
    { text: 'today-3d', reads: undefined },
    { text: 'nowhere', reads: undefined },
    { text: 'now-2x', reads: undefined },
    { text: '2026-12-17T10:00:00Z', reads: undefined },
  ];
  for (const c of cases) {
    await t.test(`${c.text} in ${c.zone ?? 'Europe/Lisbon'}`, () => {
      assert.equal(relativeTime(c.text, { now: c.now ?? THURSDAY, timeZone: c.zone ?? 'Europe/Lisbon' }), c.reads);
    });
  }
});

test("relative times are read at any depth, but not a page's own tokens nor other keys when fields are named", () => {
  const clock = { now: THURSDAY, timeZone: 'UTC' };
  const value = { at: 'now', days: ['today', 'today+1'], filter: { $: 'today' }, nested: [{ due: 'today-1', note: 'now' }] };
  assert.deepEqual(withRelativeTimes(value, clock), {
    at: '2026-12-17T21:15:00.000Z',
    days: ['2026-12-17', '2026-12-18'],
    filter: { $: 'today' },
    nested: [{ due: '2026-12-16', note: '2026-12-17T21:15:00.000Z' }],
  });
  assert.deepEqual(withRelativeTimes(value, clock, new Set(['at'])), { ...value, at: '2026-12-17T21:15:00.000Z' });
});

test("a member's heatmap counts its days in the member's zone, the rest of the seed in the first account's", () => {
  // Half an hour before midnight in Lisbon, half an hour after it in Paris.
  const seed = demo();
  const resolved = resolveSeedTimes(seed, seedClock(seed, Date.parse('2026-12-17T23:30:00Z'))) as any;
  const written = seed.participants.profiles.find((p: any) => p.userId === 'user_ines').activityHeatmap as { date: string }[];
  const read = resolved.participants.profiles.find((p: any) => p.userId === 'user_ines').activityHeatmap as { date: string }[];
  assert.equal(resolved.participants.users.find((u: any) => u.id === 'user_ines').timezone, 'Europe/Paris');
  assert.equal(read[written.findIndex((d) => d.date === 'today')].date, '2026-12-18');
  assert.equal(resolved.aiActivity.days.tarvel_launch[0].date, '2026-12-17');
});

// ---- the demo's story -------------------------------------------------------------

// A wall-clock start without a zone cannot be an instant; a schedule that
// began in the past reads right at any time.
const ABSOLUTE_ON_PURPOSE = new Set(['bots.bots[0].editableDailySchedule.dtStartLocal']);

function leaves(value: unknown, path: string, out: [string, unknown, Record<string, unknown> | null][] = [], parent: Record<string, unknown> | null = null): typeof out {
  if (Array.isArray(value)) value.forEach((v, i) => leaves(v, `${path}[${i}]`, out, parent));
  else if (typeof value === 'object' && value !== null) for (const [k, v] of Object.entries(value)) leaves(v, path ? `${path}.${k}` : k, out, value as Record<string, unknown>);
  else out.push([path, value, parent]);
  return out;
}

function objects(value: unknown, path = '', out: [string, Record<string, unknown>][] = []): typeof out {
  if (Array.isArray(value)) value.forEach((v, i) => objects(v, `${path}[${i}]`, out));
  else if (typeof value === 'object' && value !== null) {
    out.push([path, value as Record<string, unknown>]);
    for (const [k, v] of Object.entries(value)) objects(v, path ? `${path}.${k}` : k, out);
  }
  return out;
}

const PERSON_IDS = ['id', 'userId', 'actorId', 'actorUserId', 'authorId'];
const PERSON_NAMES = ['displayName', 'fullName', 'name', 'label', 'actorDisplayName'];

// Every name given to a member's id anywhere in the seed: beside the id in
// one record, or in a map of names by id.
function namesById(seed: unknown): Map<string, Map<string, string>> {
  const found = new Map<string, Map<string, string>>();
  const note = (id: string, name: string, path: string) => {
    const names = found.get(id) ?? new Map<string, string>();
    if (!names.has(name)) names.set(name, path);
    found.set(id, names);
  };
  for (const [path, record] of objects(seed)) {
    const entries = Object.entries(record);
    if (entries.length > 0 && entries.every(([k, v]) => k.startsWith('user_') && typeof v === 'string')) for (const [k, v] of entries) note(k, v as string, `${path}.${k}`);
    const id = PERSON_IDS.map((k) => record[k]).find((v): v is string => typeof v === 'string' && v.startsWith('user_'));
    if (id) for (const k of PERSON_NAMES) if (typeof record[k] === 'string' && record[k] !== '') note(id, record[k] as string, `${path}.${k}`);
  }
  return found;
}

test("the demo's fixture tells one story", async (t) => {
  const written = demo();
  const resolved = resolveSeedTimes(written, seedClock(written, THURSDAY));
  const people = namesById(written);
  const members = new Map((written.workspacePeople.members as { id: string; displayName: string }[]).map((m) => [m.id, m.displayName]));
  const cases: { what: string; problems: () => string[] }[] = [
    {
      what: "every time is written relative to the stand-in's start",
      problems: () =>
        leaves(written, '')
          .filter(([path, v]) => typeof v === 'string' && /^\d{4}-\d{2}-\d{2}/.test(v) && !ABSOLUTE_ON_PURPOSE.has(path))
          .map(([path, v]) => `${path}: ${v}`),
    },
    {
      what: 'every relative time is one the reader knows',
      problems: () =>
        leaves(resolved, '')
          .filter(([path, v]) => typeof v === 'string' && /^(now|today|week)([+-]|$)/.test(v) && !path.endsWith('.$') && !/\.bucket$/.test(path))
          .map(([path, v]) => `${path}: ${v}`),
    },
    {
      what: 'each person has one name in every section',
      problems: () => [...people].filter(([, names]) => names.size > 1).map(([id, names]) => `${id}: ${[...names].map(([n, p]) => `${n} (${p})`).join(', ')}`),
    },
    {
      what: 'each name is one person',
      problems: () => {
        const ids = new Map<string, string[]>();
        for (const [id, names] of people) for (const name of names.keys()) ids.set(name, [...(ids.get(name) ?? []), id]);
        return [...ids].filter(([, list]) => list.length > 1).map(([name, list]) => `${name}: ${list.join(', ')}`);
      },
    },
    {
      what: "everyone named is one of the workspace's members, by the members page's name",
      problems: () => [...people].filter(([id, names]) => !members.has(id) || !names.has(members.get(id)!)).map(([id, names]) => `${id}: ${[...names.keys()].join(', ')}`),
    },
    {
      what: "the team set-up offer is a personal space's own, with none of another workspace's tarvels",
      problems: () => {
        const offer = written.teamSetup as { accountId?: string; offer: { tarvels: { id: string }[] } };
        const space = (written.accounts as { account: { id: string; kind?: string } }[]).find((a) => a.account.id === offer.accountId);
        if (!space || space.account.kind !== 'personal') return [`teamSetup.accountId: ${offer.accountId ?? 'none'} is no personal account of the demo`];
        const teamTarvels = new Set((written.fixtures.find((f: { operationName: string }) => f.operationName === 'tarvelsTarvelsDirectoryQuery').data.tarvelDirectory as { id: string }[]).map((t) => t.id));
        return offer.offer.tarvels.filter((t) => teamTarvels.has(t.id)).map((t) => `teamSetup.offer.tarvels: ${t.id} is a tarvel of the team's directory`);
      },
    },
    {
      what: "each member who signs in is on the members page by the account's name",
      problems: () =>
        (written.accounts as { workspace: string; user: { id: string; displayName: string } }[])
          .filter((a) => members.get(a.user.id) !== a.user.displayName)
          .map((a) => `${a.workspace}/${a.user.id}: ${a.user.displayName}, members page ${members.get(a.user.id) ?? 'nobody'}`),
    },
  ];
  for (const c of cases) await t.test(c.what, () => assert.deepEqual(c.problems(), []));
});

test('the demo read at any moment has the chat of the last days, the meeting running and the calendar of that week', async (t) => {
  // Days as the demo's person reads them, in Lisbon.
  const dayOf = (at: number) => Date.parse(dateIn(at, 'Europe/Lisbon'));
  const weekOf = (at: number) => {
    const sunday = dayOf(at) - new Date(dayOf(at)).getUTCDay() * 86_400_000;
    return [sunday, sunday + 7 * 86_400_000];
  };
  // A Sunday morning, a Wednesday in summer time, a Saturday night.
  for (const now of [Date.parse('2027-01-03T08:00:00Z'), Date.parse('2027-06-16T12:30:00Z'), Date.parse('2027-10-23T23:10:00Z')]) {
    await t.test(new Date(now).toISOString(), () => {
      const seed = resolveSeedTimes(demo(), seedClock(demo(), now)) as any;
      const meeting = seed.meeting.meetings[0];
      assert.ok(Date.parse(meeting.occurrenceStartAt) < now && now < Date.parse(meeting.occurrenceEndAt), 'the meeting runs now');
      const chat = [...seed.lanes.chatRows.map((r: any) => r.createdAt), ...seed.chat.tarvels.flatMap((c: any) => c.messages.map((m: any) => m.createdAt))].map(Date.parse);
      assert.ok(chat.every((at) => at <= now), 'no message is from the future');
      assert.ok(chat.filter((at) => now - at < 2 * 86_400_000).length >= 10, 'most of the chat is of the last two days');
      const [from, to] = weekOf(now);
      for (const event of seed.calendar.events.filter((e: any) => e.startAt)) {
        const day = dayOf(Date.parse(event.startAt));
        assert.ok(from <= day && day < to, `${event.id} falls in the week of ${new Date(now).toISOString()}`);
      }
      assert.equal(seed.aiActivity.days.tarvel_launch[0].date, dateIn(now, 'Europe/Lisbon'), "the activity page's day is today");
    });
  }
});

test("the demo's sections that tests seed on their own read their relative times", () => {
  const standin = new Standin({ schemaSdl: SCHEMA });
  const iso = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z$/;
  assert.deepEqual(standin.datatables.control('POST datatables/seed', demo().datatables), { ok: true, value: null });
  const table = standin.datatables.control('POST datatables/table', { id: 'dt_launch_tasks' }) as { ok: true; value: { rows: { updatedAt: string; data: { dtc_task_due?: string } }[] } };
  assert.match(table.value.rows[0].updatedAt, iso);
  assert.match(table.value.rows[0].data.dtc_task_due ?? '', /^\d{4}-\d{2}-\d{2}$/);
  assert.deepEqual(standin.artifacts.control('POST artifacts/seed', demo().artifacts), { ok: true, value: true });
  const recovery = standin.answer(
    'deletedArtifactRecoveryQuery',
    'query deletedArtifactRecoveryQuery($artifactId: ID!, $artifactType: String!) { deletedArtifactRecovery(artifactId: $artifactId, artifactType: $artifactType) { entry { removedAt } } }',
    { artifactId: 'doc_old_timeline', artifactType: 'document' },
  ).body as { data: { deletedArtifactRecovery: { entry: { removedAt: string } } } };
  const removed = Date.parse(recovery.data.deletedArtifactRecovery.entry.removedAt);
  assert.ok(Math.abs(Date.now() - 3 * 86_400_000 - removed) < 60_000, 'removed three days ago');
});
