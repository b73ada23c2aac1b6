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
import { checkSeed, loadSeed } from '../src/seed.ts';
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
