// The AI app set-up in the real application: Codex's set-up for ChatGPT in
// the settings window asks the native side to inspect the app's connection
// to this build's service, which the bundled program (the companion
// stand-in) reports as ready to connect; the page shows that report, not a
// refusal of its endpoint.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed.
import { check, say, waitFor } from './harness.mjs';
import { runDemoWindowsCheck } from './demo_windows.mjs';

const READY = 'Connect this app to your private Tarvel. Tarvels will configure it and open browser consent.';
// What the page shows when the native side refuses the inspection, e.g. for
// an endpoint other than the one it expects.
const REFUSED = 'Automatic setup is unavailable. Use the instructions below.';

await runDemoWindowsCheck(
  (person) => ({ main: `/${person.workspace}`, settings: `/${person.workspace}/settings/agents/chatgpt?client=codex` }),
  async ({ app, progress }) => {
    progress.step = "the inspection's message on the set-up page";
    // Either answer ends the wait, so a refusal fails at once.
    const page = await waitFor(
      "the inspection's answer",
      async () => (await app.screens()).find((s) => s.texts.includes(READY) || s.texts.includes(REFUSED)),
      { timeoutMs: 60000, intervalMs: 250 },
    );
    check(!page.texts.includes(REFUSED), `the page shows "${REFUSED}"`);
    check(page.texts.includes(READY), `the page shows ${JSON.stringify(page.texts)}`);
    say(progress.step);
  },
);
