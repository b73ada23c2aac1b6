// Diagram blocks in the real application: a document of the demo's
// "Launch plan" tarvel holding a Mermaid flowchart, a DOT graph and a
// Vega-Lite bar chart shows each as a picture in the WebKitGTK window,
// Graphviz and Vega-Lite drawn in workers started from the application's own
// scheme, and the web view refuses no script on the way.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed and one more document.
import { readFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, check, leaveMainWindowAt, prepareDesktopTest, say, signInWithKeys, sleep, waitFor } from './harness.mjs';
import { DEMO_SEED, startDemoStandin, stopDemoRun } from './page_buttons.mjs';

const CHART = {
  mark: 'bar',
  data: { values: [{ team: 'North', sales: 4 }, { team: 'South', sales: 7 }, { team: 'East', sales: 5 }] },
  encoding: { x: { field: 'team', type: 'nominal' }, y: { field: 'sales', type: 'quantitative' } },
};
const CONTENT = [
  '# Launch diagrams',
  '',
  '```mermaid',
  'flowchart LR',
  '  Plan --> Ship',
  '```',
  '',
  '```dot',
  'digraph { rankdir=LR; plan -> build -> ship }',
  '```',
  '',
  '```vega-lite',
  JSON.stringify(CHART),
  '```',
].join('\n');
const PICTURES = ['Mermaid diagram', 'Graphviz diagram', 'Vega-Lite diagram'];
const FAILURES = ['Diagram could not be rendered.', 'Diagram renderer could not start.', 'Diagram rendering timed out.', 'Rendering diagram...'];
// What the web view logs when the page's policy stops something.
const REFUSED = /Refused to|Content Security Policy|securitypolicyviolation/i;

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool']);
const app = new Application(values.app);
const controls = Object.assign(new Standin(), { port });
let standin;
let step = 'starting the stand-in with the demo seed';

let status = 0;
try {
  const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8'));
  standin = await startDemoStandin(values.standin, port);
  const plan = seed.artifacts.artifacts.find((a) => a.record.id === 'doc_launch_plan');
  const diagrams = {
    kind: 'document',
    tarvelId: plan.tarvelId,
    record: { ...plan.record, id: 'doc_launch_diagrams', title: 'Launch diagrams', revision: 1, content: CONTENT },
    location: { ...plan.location, id: 'tam_doc_launch_diagrams', reference: '[[Launch diagrams]]' },
    chat: null,
  };
  await controls.control('POST', 'artifacts/seed', { tarvels: seed.artifacts.tarvels, artifacts: [...seed.artifacts.artifacts, diagrams] });
  say(step);

  step = 'signing in to the demo workspace';
  const person = seed.accounts[0];
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, person.email, person.password);
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { timeoutMs: 90000 });
  say(step);

  step = 'opening the document with the three diagrams';
  await app.stop();
  leaveMainWindowAt(`/${person.workspace}/artifacts/${diagrams.record.id}`, person.workspace);
  const mark = app.logMark();
  app.start();
  await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { mark, timeoutMs: 90000 });
  const [screen] = await app.waitForScreens('the three pictures', PICTURES, { timeoutMs: 90000 });
  say(`${step}: ${PICTURES.join(', ')}`);

  step = 'the pictures stay, and nothing was refused';
  // A moment for a late failure or refusal to arrive.
  await sleep(1500);
  const shown = (await app.screens()).find((s) => s.window === screen.window) ?? screen;
  for (const text of PICTURES) check(shown.texts.includes(text), `the window no longer shows "${text}"`);
  const failed = shown.texts.filter((text) => !PICTURES.includes(text) && (FAILURES.includes(text) || /^(Mermaid|Vega-Lite) .*disabled|Invalid Graphviz/.test(text)));
  check(failed.length === 0, `the window shows ${JSON.stringify(failed)}`);
  // The log holds the page's own records: a refusal reaches it as an
  // uncaught error, or as a block's failure above.
  const refused = app.logLinesSince(mark).filter((line) => REFUSED.test(line) || line.includes('[ERROR]') || line.includes('[webview.console.error]'));
  check(refused.length === 0, `webview.log holds refusals or errors:\n${refused.join('\n')}`);
  say(step);
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  if (app.current?.running()) console.error(`---- screens ----\n${JSON.stringify(await app.screens().catch(() => []))}`);
  console.error('---- webview.log ----');
  console.error(app.logText());
  console.error(`---- stand-in output ----\n${standin?.output ?? ''}`);
} finally {
  await stopDemoRun(app, standin);
}
process.exit(status);
