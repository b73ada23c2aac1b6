// A check of the real application with the demo's data: the stand-in seeded
// as for the demo, the demo's first person signed in with the keyboard, and
// the application started again with its windows at the check's routes.
// `body(context)` then does the check; a failure reports what each side saw.
import { readFileSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { Application, Failure, Standin, leaveMainWindowAt, leaveSettingsWindowAt, prepareDesktopTest, say, signInWithKeys, waitFor } from './harness.mjs';
import { DEMO_SEED, startDemoStandin, stopDemoRun } from './page_buttons.mjs';

// `routes(person)` answers {main, settings}: the routes the windows open
// at (a settings window only when `settings` is given).
export async function runDemoWindowsCheck(routes, body) {
  const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
  const port = await prepareDesktopTest(values.origin, ['xdotool']);
  const app = new Application(values.app);
  const controls = Object.assign(new Standin(), { port });
  const progress = { step: 'starting the stand-in with the demo seed' };
  let standin;
  let status = 0;
  try {
    const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8'));
    standin = await startDemoStandin(values.standin, port);
    say(progress.step);

    progress.step = 'signing in to the demo workspace';
    const person = seed.accounts[0];
    app.start();
    await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
    const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
    await signInWithKeys(app, window, person.email, person.password);
    await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { timeoutMs: 90000 });
    say(progress.step);

    const { main, settings } = routes(person);
    progress.step = `starting again at ${[main, settings].filter(Boolean).join(' and ')}`;
    await app.stop();
    leaveMainWindowAt(main, person.workspace);
    if (settings) leaveSettingsWindowAt(settings, person.workspace);
    const mark = app.logMark();
    app.start();
    await app.waitForConsole(`[Auth] Signed in to workspace ${person.workspace}`, { mark, timeoutMs: 90000 });
    if (settings) await app.waitForConsole('[boot] auxiliary-settings window started', { mark, timeoutMs: 60000 });
    say(progress.step);

    await body({ app, controls, person, seed, mark, progress });
  } catch (error) {
    status = 1;
    console.error(`FAILED while ${progress.step}: ${error.message}`);
    if (!(error instanceof Failure)) console.error(error.stack);
    if (app.current?.running()) console.error(`---- screens ----\n${JSON.stringify(await app.screens().catch(() => []))}`);
    console.error('---- webview.log ----');
    console.error(app.logText());
    console.error(`---- stand-in output ----\n${standin?.output ?? ''}`);
  } finally {
    await stopDemoRun(app, standin);
  }
  process.exit(status);
}
