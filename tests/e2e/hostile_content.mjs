// Hostile messages in the real application's workspace window: an AI
// message of 100,000 nested quotes and one of 100,000 nested list levels in
// the tarvel's chat. WebKit's stack is smaller than chromium's, so this is
// where a recursive parse or render would break first. Both are drawn up to
// the bound and as plain text beyond it, the page does not fall over into
// "Something went wrong", and a person can still write and send a message
// that shows below them.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed and the two deep messages.
import { readFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, keyboard, prepareDesktopTest, say, signInWithKeys, waitFor } from './harness.mjs';
import { DEMO_SEED, startDemoStandin, stopDemoRun } from './page_buttons.mjs';

const CREATE = 'tarvelSlugDataOperationsCreateTarvelMessageMutation';
const QUOTES = '>'.repeat(100_000) + ' deep quote';
const LISTS = '- * '.repeat(50_000) + 'deep list';
const AFTER = 'After the deep ones';
const SENT = 'Still here after the deep ones';

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool']);
const app = new Application(values.app);
const controls = Object.assign(new Standin(), { port });
let standin;
let step = 'starting the stand-in with the demo seed and the deep messages';

// The newest rows of the tarvel's chat, a minute apart up to now.
const at = (minutesAgo) => new Date(Date.now() - minutesAgo * 60_000).toISOString();
const row = (id, minutesAgo, type, content, actor) => ({ id, type, createdAt: at(minutesAgo), actorUserId: actor.id, actor, payload: { content }, replyCount: 0, attachments: [], reactions: [] });

// The window showing every one of `probes` (each a test of one text).
// The deep messages' text comes again in each container around it.
const screens = () => app.screens({ maxBuffer: 256 << 20 });
async function waitForTexts(what, probes, timeoutMs = 60000) {
  return waitFor(
    what,
    async () => {
      if (!app.current.running()) throw new Failure(`the application ended: ${JSON.stringify(app.current.exit)}`);
      return (await screens()).find((screen) => probes.every((probe) => screen.texts.some(probe)));
    },
    { timeoutMs, intervalMs: 250 },
  );
}

let status = 0;
try {
  const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8'));
  const person = seed.accounts[0];
  standin = await startDemoStandin(values.standin, port);
  const ai = { id: 'user_ines', displayName: 'Inès Laurent' };
  await controls.control('POST', 'tarvel-chat/messages', {
    tarvelId: 'tarvel_launch',
    messages: [row('tmsg_deep_quotes', 3, 'ai_message', QUOTES, ai), row('tmsg_deep_lists', 2, 'ai_message', LISTS, ai), row('tmsg_after_deep', 1, 'user_message', AFTER, ai)],
  });
  say(step);

  step = "signing in to the demo workspace, which lands on the first tarvel's chat";
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, person.email, person.password);
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { timeoutMs: 90000 });
  say(step);

  step = 'the deep messages are drawn, as plain text beyond the bound';
  // A message is read as markdown up to 100,000 characters and sixteen
  // levels deep: the levels past that show as the text they are written in,
  // and the characters past that as written.
  const QUOTE_BEYOND_DEPTH = QUOTES.slice(16, 100_000);
  const LIST_BEYOND_DEPTH = LISTS.slice(32, 100_000).trim();
  const LIST_BEYOND_LENGTH = LISTS.slice(100_000).trim();
  const shown = await waitForTexts('the deep messages and the one after them', [(t) => t === AFTER, (t) => t === QUOTE_BEYOND_DEPTH, (t) => t === LIST_BEYOND_LENGTH]);
  const quote = shown.texts.indexOf(QUOTE_BEYOND_DEPTH);
  check(shown.texts[quote + 1] === QUOTES.slice(100_000).trim(), `the quote's markers are followed by ${JSON.stringify(shown.texts[quote + 1]?.slice(0, 80))}`);
  check(shown.texts.includes(LIST_BEYOND_DEPTH), 'the list levels past the sixteenth are not shown as text');
  const broken = (await screens()).filter((screen) => screen.texts.some((t) => t.includes('Something went wrong')));
  check(broken.length === 0, `a window shows "Something went wrong": ${JSON.stringify(broken.map((s) => s.window))}`);
  say(step);

  step = 'the page is still usable: a message is written, sent and shown below them';
  await keyboard.focus(window);
  await keyboard.type(SENT);
  await keyboard.key('Return');
  await waitFor('the message to reach the stand-in', async () => (await controls.requests()).find((r) => r.operationName === CREATE && JSON.stringify(r.variables).includes(SENT)), { timeoutMs: 30000 });
  const after = await waitForTexts('the sent message in the chat', [(t) => t === SENT, (t) => t === AFTER], 30000);
  check(after.texts.indexOf(SENT) > after.texts.indexOf(AFTER), 'the sent message is not below the deep ones');
  say(step);
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  // Long texts cut to their ends, with their length.
  const cut = (t) => (t.length > 200 ? `${t.slice(0, 80)} …(${t.length})… ${t.slice(-80)}` : t);
  if (app.current?.running()) console.error(`---- screens ----\n${JSON.stringify((await screens().catch(() => [])).map((s) => ({ ...s, texts: s.texts.map(cut) })))}`);
  console.error('---- webview.log ----');
  console.error(app.logText());
  console.error(`---- stand-in output ----\n${standin?.output ?? ''}`);
} finally {
  await stopDemoRun(app, standin);
}
process.exit(status);
