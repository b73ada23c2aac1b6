// A file uploaded in the real application: with the demo's service data,
// the demo person opens "Launch plan", picks "Upload file" from "New"
// (Ctrl+N), presses "Choose a file" in "Upload a file", and the desktop's
// file chooser opens; a file whose path is typed there goes up, reaches
// the stand-in's PUT byte for byte, and is linked into the tarvel. Then a
// PDF of the tarvel opens on its file page and its first page is drawn
// there, with the application's own content-security policy.
//
// Runs inside with_keyring_display.sh (HOME, the XDG folders, a private
// session bus and Secret Service), on the X display, against the stand-in on
// the port the interface was built for.
import { execFileSync } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { fileChooser } from './file_chooser.mjs';
import { DEMO_SEED, press, startDemoStandin } from './page_buttons.mjs';
import { Application, Failure, check, keyboard, prepareDesktopTest, run, say, signInWithKeys, waitFor } from './harness.mjs';

// WebKitGTK's own chooser for a one-file input.
const CHOOSER_TITLE = 'Select File';

// The seeded brief is a page with a band of rgb(51, 102, 204), 468 by 60
// points of its 612 by 792; drawn even at the narrowest width the preview
// takes (about 290 pixels across) it covers more pixels than this.
const BAND_COLOUR = 'rgb(51,102,204)';
const BAND_PIXELS = 3000;

function bandPixels() {
  const shot = join(process.env.HOME, 'screen.png');
  execFileSync('import', ['-window', 'root', shot]);
  // The band's colour white, everything else black: the mean counts it.
  const count = execFileSync('convert', [shot, '-fuzz', '4%', '-fill', 'black', '+opaque', BAND_COLOUR, '-fill', 'white', '-opaque', BAND_COLOUR, '-format', '%[fx:round(mean*w*h)]', 'info:'], { encoding: 'utf8' });
  return Number(count.trim());
}

const { values } = parseArgs({ options: { app: { type: 'string' }, standin: { type: 'string' }, origin: { type: 'string' } } });
const port = await prepareDesktopTest(values.origin, ['xdotool', 'import', 'convert']);

const person = JSON.parse(readFileSync(DEMO_SEED, 'utf8')).accounts[0];
// Bytes of every value, so a PUT that changed any of them shows.
const bytes = Buffer.concat([Buffer.from([0, 255, 13, 10]), randomBytes(4092)]);
const chosen = join(process.env.HOME, 'field-notes.bin');
writeFileSync(chosen, bytes);

async function control(method, path) {
  const answer = await (await fetch(`http://127.0.0.1:${port}/__standin/${path}`, { method })).json();
  if (!answer.ok) throw new Failure(`stand-in ${method} ${path}: ${answer.error}`);
  return answer.value;
}

const app = new Application(values.app);
let standin;
let step = 'starting the stand-in with the demo data';
let status = 0;
try {
  standin = await startDemoStandin(values.standin, port);

  step = 'signing in';
  app.start();
  await app.waitForConsole('[Auth] Not signed in', { timeoutMs: 90000 });
  const window = await waitFor('a visible application window', async () => (await app.windows())[0]);
  await signInWithKeys(app, window, person.email, person.password);
  await app.waitForScreens('the demo workspace', ['Customer research'], { timeoutMs: 60000 });
  say(step);

  step = '"Upload file" from "New" opens the upload dialog';
  await run(values.app, ['tarvels://tarvels/launch-plan'], { allowFailure: true });
  await keyboard.focus(window);
  const listsUpload = async () => (await app.screens()).some((s) => s.texts.some((t) => t.includes('Add one file to this Tarvel.')));
  // The tarvel's page may still be landing when the first Ctrl+N comes.
  await waitFor('"New" to list "Upload file"', async () => (await listsUpload()) || void (await keyboard.key('ctrl+n')), { timeoutMs: 60000, intervalMs: 2000 });
  await keyboard.type('Upload');
  await keyboard.key('Return');
  await app.waitForScreens('the upload dialog', ['Upload a file', 'Choose a file'], { timeoutMs: 30000 });
  say(step);

  step = '"Choose a file" opens the desktop\'s chooser, and the file typed there goes up';
  await press(app, 'Choose a file');
  const chooser = await fileChooser.find(app, CHOOSER_TITLE);
  await fileChooser.choose(chooser, chosen);
  await app.waitForScreens('the chosen file in the dialog', ['4,096 bytes'], { timeoutMs: 30000 });
  await press(app, 'Upload');
  const link = await waitFor('the file linked into "Launch plan"', async () => (await control('GET', 'type-homes/files')).find((f) => f.tarvelId === 'tarvel_launch'), { timeoutMs: 30000, intervalMs: 250 });
  check(link.displayName === 'field-notes.bin', `the file was linked as ${JSON.stringify(link.displayName)}`);
  const puts = await control('GET', 'type-homes/puts');
  check(puts.length === 1 && puts[0].status === 200, `the PUTs were ${JSON.stringify(puts.map((p) => [p.size, p.status]))}`);
  check(puts[0].sha256 === createHash('sha256').update(bytes).digest('hex') && Buffer.from(puts[0].base64, 'base64').equals(bytes), 'the PUT did not carry the chosen file byte for byte');
  say(step);

  step = 'a PDF\'s page shows its first page drawn, under the application\'s own policy';
  // The brief's band is the only thing of its colour: count it on the
  // screen before the page opens and once it is drawn.
  const before = bandPixels();
  await run(values.app, ['tarvels://tarvels/launch-plan/files/file_launch_brief'], { allowFailure: true });
  await app.waitForScreens('the brief\'s file page with its first page', ['Launch brief.pdf', 'Page 1 of 1'], { timeoutMs: 60000 });
  const drawn = await waitFor('the brief\'s band on the screen', () => {
    const now = bandPixels();
    return now - before > BAND_PIXELS ? now : null;
  }, { timeoutMs: 30000, intervalMs: 500 });
  say(`${step} (${drawn - before} pixels of the band)`);
  say('done');
} catch (error) {
  status = 1;
  console.error(`FAILED while ${step}: ${error.message}`);
  if (!(error instanceof Failure)) console.error(error.stack);
  try {
    console.error('---- screens ----');
    console.error(JSON.stringify(await app.screens()));
  } catch {
    // the application is gone
  }
  console.error('---- webview.log ----');
  console.error(app.logText());
} finally {
  if (app.current?.running()) await app.stop().catch(() => {});
  standin?.child.kill();
}
process.exit(status);
