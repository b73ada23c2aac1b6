// The analytics choice in the real application: with the settings window
// open at "Privacy & analytics", declining in the workspace window's notice
// "Help improve Tarvels" makes the settings window show "Declined" without
// loading its page again.
//
// Runs inside with_keyring_display.sh, against a stand-in started with the
// demo's seed (its member has not chosen yet).
import { check, say, waitFor } from './harness.mjs';
import { runDemoWindowsCheck } from './demo_windows.mjs';
import { press } from './page_buttons.mjs';

const PAGE = 'Privacy & analytics';
const UNCHOSEN = 'Off · no current saved permission';

await runDemoWindowsCheck(
  (person) => ({ main: `/${person.workspace}`, settings: `/${person.workspace}/settings/privacy-analytics` }),
  async ({ app, controls, mark, progress }) => {
    progress.step = 'the notice in the workspace window, the page in the settings window';
    const [main] = await app.waitForScreens('the notice "Help improve Tarvels"', ['Help improve Tarvels', 'Decline'], { timeoutMs: 60000 });
    const [page] = await app.waitForScreens('the settings page without a choice', [PAGE, UNCHOSEN], { timeoutMs: 60000 });
    check(main.window !== page.window, `one window, ${JSON.stringify(main.window)}, shows both the notice and the page`);
    say(progress.step);

    progress.step = 'declining in the workspace window';
    await press(app, 'Decline', { skipWindows: 'settings' });
    await waitFor('the decline at the stand-in', async () =>
      (await controls.requests()).find((r) => JSON.stringify(r.variables ?? {}).includes('DECLINED')),
    );
    say(progress.step);

    progress.step = 'the settings window follows';
    const [after] = await app.waitForScreens('"Declined" in the settings window', [PAGE, 'Declined'], { timeoutMs: 30000 });
    check(after.window === page.window, `"Declined" shows in ${JSON.stringify(after.window)}, not the settings window ${JSON.stringify(page.window)}`);
    const started = app.consoleLines('[boot] auxiliary-settings window started', mark);
    check(started.length === 1, `the settings window started ${started.length} times`);
    say(progress.step);
  },
);
