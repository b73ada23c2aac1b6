// The AI app set-up in the real application: Codex's set-up for ChatGPT in
// the settings window asks the native side to inspect the app's connection
// to this build's service, which the bundled program (the companion
// stand-in) reports as ready to connect; the page shows that report, not a
// refusal of its endpoint.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed.
import { check, say } from './harness.mjs';
import { runDemoWindowsCheck } from './demo_windows.mjs';

const READY = 'Connect this app to your private Tarvel. Tarvels will configure it and open browser consent.';
const REFUSED = 'The MCP endpoint does not match this application’s environment.';

await runDemoWindowsCheck(
  (person) => ({ main: `/${person.workspace}`, settings: `/${person.workspace}/settings/agents/chatgpt?client=codex` }),
  async ({ app, progress }) => {
    progress.step = "the inspection's message on the set-up page";
    const [page] = await app.waitForScreens(`"${READY}"`, [READY], { timeoutMs: 60000 });
    check(!page.texts.includes(REFUSED), `the page also shows "${REFUSED}"`);
    say(progress.step);
  },
);
