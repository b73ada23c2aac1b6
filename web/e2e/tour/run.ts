// The screen tour: the application built against the stand-in seeded with
// the demo's data, one signed-in start in chromium, every row of screens.ts
// opened in turn in its window, in light and then in dark appearance (and
// the rows marked narrow once more at 900 px), each checked and
// photographed. Writes the pictures, results.json and index.html into the
// output folder; exits 1 when a row fails that is not marked expected to.
//
//   npx tsx e2e/tour/run.ts [--out DIR] [--rows ID,ID…]
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { chromium, type Browser, type Locator, type Page } from 'playwright-core';
import { startStandin, type RunningStandin } from '../../src/data/transport/standin.testkit.ts';
import { FakeShell } from '../fake-shell.ts';
import { DEFAULT_DEVICE, agentOf } from '../fake-shell-agent.ts';
import { serveAssets, type AssetServer } from '../server.ts';
import { buildApplication } from '../standin-application.ts';
import { writeGallery } from './gallery.ts';
import { PLACEHOLDERS, SCREENS, WORKSPACE, accountOf, sharedMarks } from './screens.ts';
import type { Action, Row, Target, Window } from './table.ts';
import { verdicts, type Failure, type Shot, type TourResults } from './verdict.ts';
import { wordProblems, wordsOf } from './words.ts';

const HERE = fileURLToPath(new URL('.', import.meta.url));
const ROOT = join(HERE, '../../..');
export const DEMO_SEED = join(ROOT, 'tools/service-standin/fixtures/demo.json');
const CHROMIUM = process.env.TARVELS_CHROMIUM ?? '/usr/bin/chromium';
const INSPECT = readFileSync(join(HERE, 'inspect.page.js'), 'utf8');
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const SIZE = { width: 1280, height: 800 };
const NARROW = { width: 900, height: 800 };
// Bounds on the waits for named elements: a screen that has not shown its
// element by then has failed, it is not waited for longer.
const SCREEN_MS = 15_000;
const ACTION_MS = 10_000;
const SIGN_IN_MS = 60_000;

// Unhandled rejections reach the console as errors, where the tour hears them.
const INIT = `window.addEventListener('unhandledrejection', (event) => {
  const r = event.reason;
  console.error('Unhandled rejection: ' + (r && (r.stack || r.message) || String(r)));
});`;

type Scheme = 'light' | 'dark';

interface Tour {
  standin: RunningStandin;
  server: AssetServer;
  browser: Browser;
  dist: string;
}

// What the windows say while a row is open: console errors and page errors.
class Listener {
  private bucket: Failure[] = [];
  private readonly hooked = new WeakSet<Page>();

  hook(shell: FakeShell): void {
    const attach = (page: Page) => {
      if (this.hooked.has(page)) return;
      this.hooked.add(page);
      page.on('console', (message) => {
        if (message.type() !== 'error') return;
        const at = message.location();
        this.bucket.push({ rule: 'console-error', element: `${shell.labelOf(page) ?? 'window'} ${at.url ? at.url.replace(/^https?:\/\/[^/]+/, '') + ':' + at.lineNumber : ''}`.trim(), detail: message.text().slice(0, 400) });
      });
      page.on('pageerror', (error) => {
        this.bucket.push({ rule: 'page-error', element: shell.labelOf(page) ?? 'window', detail: (error.stack ?? error.message).slice(0, 400) });
      });
    };
    shell.context.on('page', attach);
    for (const page of shell.context.pages()) attach(page);
  }

  take(): Failure[] {
    return this.bucket.splice(0);
  }
}

// The first element of the target that a person can see.
function locate(page: Page, target: Target): Locator {
  const all =
    'role' in target
      ? page.getByRole(target.role, target.name === undefined ? {} : { name: target.name, exact: target.exact })
      : 'text' in target
        ? page.getByText(target.text)
        : page.locator(target.css);
  return all.filter({ visible: true }).first();
}

// Until what an action opened has finished moving in: transitions and
// animations that end (a spinner's never does), bounded by the action's time.
async function settled(page: Page): Promise<void> {
  await page.evaluate(`Promise.race([
    Promise.all(document.getAnimations()
      .filter((a) => Number.isFinite(a.effect?.getComputedTiming().endTime ?? Infinity))
      .map((a) => a.finished.catch(() => null))),
    new Promise((resolve) => setTimeout(resolve, ${ACTION_MS})),
  ])`);
}

// Where each target is on the screen (null: not shown).
type Place = { x: number; y: number; width: number; height: number } | null;
async function placesOf(page: Page, targets: readonly Target[]): Promise<Place[]> {
  return Promise.all(targets.map((t) => locate(page, t).boundingBox({ timeout: ACTION_MS }).catch(() => null)));
}

// The frame's parts that moved, or went out of sight, while a column scrolled.
export function moved(action: Pick<Action, 'does' | 'holdsStill'>, before: readonly Place[], after: readonly Place[]): Failure[] {
  return (action.holdsStill ?? []).flatMap((target, i) => {
    const [a, b] = [before[i], after[i]];
    if (!a || !b) return [{ rule: 'moved', element: describeTarget(target), detail: `${action.does}: ${a ? 'no longer shown' : 'not shown before'}` }];
    const shift = Math.max(Math.abs(a.x - b.x), Math.abs(a.y - b.y), Math.abs(a.height - b.height));
    return shift > 1 ? [{ rule: 'moved', element: describeTarget(target), detail: `${action.does}: moved by ${Math.round(shift)} px` }] : [];
  });
}

// The wheel turned up over the element until what it scrolls is at its
// start; a problem when it does not scroll at all.
async function scrollUp(page: Page, target: Target): Promise<string | null> {
  const element = locate(page, target);
  const top = () => element.evaluate((e) => e.scrollTop);
  const start = await top();
  if (start <= 0) return 'it was already at its start, so nothing scrolled';
  await element.hover({ timeout: ACTION_MS });
  for (let i = 0; i < 20 && (await top()) > 0; i += 1) {
    await page.mouse.wheel(0, -2000);
    // Until the wheel's scroll has landed, bounded like any action.
    const before = await top();
    await element
      .evaluate((e, [was, ms]) => new Promise((resolve) => {
        if (e.scrollTop !== was) return resolve(null);
        e.addEventListener('scroll', () => resolve(null), { once: true });
        setTimeout(() => resolve(null), ms);
      }), [before, ACTION_MS] as const)
      .catch(() => {});
  }
  return (await top()) < start ? null : 'it did not scroll';
}

export function describeTarget(target: Target): string {
  if ('role' in target) return target.name === undefined ? `a ${target.role}` : `the ${target.role} "${String(target.name)}"`;
  if ('text' in target) return `the text "${String(target.text)}"`;
  return target.css;
}

async function startTour(): Promise<Tour> {
  const standin = await startStandin({ seed: DEMO_SEED });
  const dist = mkdtempSync(join(tmpdir(), 'tarvels-tour-'));
  process.env.VITE_TARVELS_API_ORIGIN = standin.url;
  await buildApplication()(dist);
  const server = await serveAssets(dist);
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
  return { standin, server, browser, dist };
}

async function stopTour(tour: Tour): Promise<void> {
  await tour.browser.close().catch(() => {});
  await tour.server.close().catch(() => {});
  await tour.standin.stop().catch(() => {});
  rmSync(tour.dist, { recursive: true, force: true });
}

function demoComputer(): { installationKey: string; displayName: string } | null {
  const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8')) as { agentPane?: { computers?: { displayName: string; delegationService?: { installationKey?: string } }[] } };
  const first = seed.agentPane?.computers?.[0];
  const installationKey = first?.delegationService?.installationKey;
  return first && installationKey ? { installationKey, displayName: first.displayName } : null;
}

// One person signed in: the main window at the sign-in screen, the e-mail
// and the password typed in, and the hidden sync window the shell keeps.
async function signIn(tour: Tour, listener: Listener, account: { email: string; password: string; workspace: string }): Promise<FakeShell> {
  const shell = await FakeShell.start(tour.browser, tour.server.origin, [INIT]);
  listener.hook(shell);
  // This computer is the demo's first computer, so the Your AI pane runs
  // here as the demo describes it.
  const here = demoComputer();
  if (here) agentOf(shell).device = { ...DEFAULT_DEVICE, installationKey: here.installationKey, displayName: here.displayName };
  const main = await shell.open('main');
  await main.setViewportSize(SIZE);
  await main.locator('#login-tab-signin').click({ timeout: SIGN_IN_MS });
  await main.locator('#login-email').fill(account.email);
  await main.locator('#login-email').press('Enter');
  await main.locator('#login-password').fill(account.password);
  await main.locator('#login-password').press('Enter');
  await shell.until(() => shell.logs.find((r) => r.window === 'main' && r.message.endsWith(`[Auth] Signed in to workspace ${account.workspace}`)), 'the sign-in', SIGN_IN_MS);
  await shell.open('sync-host');
  return shell;
}

const LABELS: Record<Window, string> = { main: 'main', settings: 'settings', meeting: 'meeting', 'team-setup': 'team-setup' };
const NAVIGATE: Record<Window, string> = {
  main: 'workspace-window-navigate',
  settings: 'auxiliary-window-navigate',
  meeting: 'auxiliary-window-navigate',
  'team-setup': 'auxiliary-window-navigate',
};

// The row's window at the row's route: opened there the first time, sent
// there as the application sends its windows afterwards. A window is
// loaded again when the appearance changed since it was last shown.
async function arrive(shell: FakeShell, row: Row, scheme: Scheme, schemes: Map<string, Scheme>, size: { width: number; height: number }): Promise<Page> {
  const window = row.window ?? 'main';
  const label = LABELS[window];
  let page = shell.labels().includes(label) ? shell.window(label) : undefined;
  if (!page) {
    page = await shell.open(label, row.route);
    schemes.set(label, 'light');
  }
  // In front, as the shell shows the window it sends somewhere: a page
  // behind another draws about one frame a second, and every wait on its
  // frames (its animations, its picture) is held to that pace.
  await page.bringToFront();
  const now = page.viewportSize();
  if (now?.width !== size.width || now.height !== size.height) await page.setViewportSize(size);
  if (schemes.get(label) !== scheme) {
    await page.emulateMedia({ colorScheme: scheme });
    await page.goto(new URL(row.route, page.url()).href);
    schemes.set(label, scheme);
  } else if (pathOf(page.url()) !== row.route) {
    // The screen before may stay drawn for a moment: a stand-in it showed is
    // not the next screen's.
    await page.evaluate(() => document.querySelectorAll('[data-route-stand-in]').forEach((part) => part.setAttribute('data-tour-before', '')));
    await shell.emit(NAVIGATE[window], row.route, label);
    // The window takes the route at once, but the screen before stays drawn
    // until the next can show, with the bar that says a navigation is under
    // way: that bar is drawn a task later, seen here after two frames.
    await frames(page, 2);
  }
  return page;
}

async function frames(page: Page, count: number): Promise<void> {
  // As text: a helper the build names would not exist in the page.
  await page.evaluate(`new Promise((resolve) => {
    let left = ${count};
    const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  })`);
}

// Until no part of the window is busy and its address holds, over three
// frames in a row: a screen that moves itself on once drawn (to a query it
// takes in, to where it redirects) shows the moment between as quiet, and
// is not judged there. False when `ms` passed first.
async function quiet(page: Page, ms: number): Promise<boolean> {
  const token = Math.random().toString(36).slice(2);
  return page
    .waitForFunction(
      (mine) => {
        const seen = window as unknown as { __tourQuiet?: { token: string; href: string; frames: number } };
        const busy = Array.from(document.querySelectorAll('[aria-busy="true"]')).some((part) => {
          const box = part.getBoundingClientRect();
          return box.width > 0 && box.height > 0 && getComputedStyle(part).visibility !== 'hidden';
        });
        const last = seen.__tourQuiet;
        if (busy || !last || last.token !== mine || last.href !== location.href) {
          seen.__tourQuiet = { token: mine, href: location.href, frames: busy ? 0 : 1 };
          return false;
        }
        if (last.frames === 0) {
          last.frames = 1;
          return false;
        }
        last.frames += 1;
        return last.frames >= 3;
      },
      token,
      { timeout: Math.max(1, ms), polling: 'raf' },
    )
    .then(
      () => true,
      () => false,
    );
}

const pathOf = (url: string) => {
  const u = new URL(url);
  return u.pathname + u.search;
};

// Closes what a row left open, so that the next starts on a plain screen:
// each gone (its closing transition over) before the next row's checks.
const FLOATING = '[role=dialog], [role=alertdialog], [role=menu], [data-radix-popper-content-wrapper]';
async function closeFloating(page: Page): Promise<void> {
  const open = page.locator(FLOATING).filter({ visible: true });
  for (let i = 0; i < 3 && (await open.count()) > 0; i += 1) {
    await page.keyboard.press('Escape');
    await open.first().waitFor({ state: 'hidden', timeout: ACTION_MS }).catch(() => {});
  }
}

// The WCAG 2.1 A and AA rules, or only `rules` of them (the dark pass
// looks again at colours alone: the rest does not change with them).
async function axeFailures(page: Page, rules: string[] | null, exclude: readonly { selector: string }[] = []): Promise<Failure[]> {
  if (!(await page.evaluate('typeof window.axe === "object"'))) await page.evaluate(AXE);
  const only = rules ? `{ type: 'rule', values: ${JSON.stringify(rules)} }` : `{ type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] }`;
  const context = exclude.length ? JSON.stringify({ exclude: exclude.map((e) => [e.selector]) }) : 'document';
  const result = (await page.evaluate(`axe.run(${context}, {
    runOnly: ${only},
    resultTypes: ['violations'], iframes: false })`)) as { violations: { id: string; impact: string | null; help: string; nodes: { target: string[]; html: string; impact: string | null }[] }[] };
  const failures: Failure[] = [];
  for (const v of result.violations) {
    for (const node of v.nodes) {
      const impact = node.impact ?? v.impact;
      if (impact !== 'critical' && impact !== 'serious') continue;
      failures.push({ rule: `axe:${v.id}`, element: node.target.join(' '), detail: `${impact}: ${v.help} — ${node.html.slice(0, 160)}` });
    }
  }
  return failures;
}

interface Inspection {
  lightness: number;
  texts: { text: string; where: string }[];
  placeholders: { name: string; where: string }[];
  outside: { where: string; rect: number[] }[];
  overflow: { scrollWidth: number; width: number; widest: string | null } | null;
  route: string;
}

async function inspect(page: Page, row: Row, scheme: Scheme): Promise<Failure[]> {
  const seen = (await page.evaluate(`(${INSPECT})(${JSON.stringify({ placeholders: PLACEHOLDERS })})`)) as Inspection;
  const failures: Failure[] = [];
  if (scheme === 'dark' && seen.lightness > 0.5) failures.push({ rule: 'dark-appearance', element: 'the window', detail: 'stays light in the dark appearance' });
  for (const p of seen.placeholders) failures.push({ rule: 'placeholder', element: p.where, detail: p.name });
  const reported = new Set<string>();
  for (const { text, where } of seen.texts) {
    for (const problem of wordProblems(wordsOf(text), row.exceptions)) {
      if (reported.has(problem.word)) continue;
      reported.add(problem.word);
      failures.push({ rule: problem.rule, element: where, detail: `"${problem.word}"` });
    }
  }
  for (const o of seen.outside) failures.push({ rule: 'past-window-edge', element: o.where, detail: `at [${o.rect.join(', ')}] in a window of ${page.viewportSize()?.width}×${page.viewportSize()?.height}` });
  if (seen.overflow) failures.push({ rule: 'horizontal-overflow', element: seen.overflow.widest ?? 'document', detail: `${seen.overflow.scrollWidth} px wide in a window of ${seen.overflow.width} px` });
  return failures;
}

async function visit(shell: FakeShell, listener: Listener, row: Row, scheme: Scheme, schemes: Map<string, Scheme>, out: string, narrow: boolean): Promise<Shot> {
  const size = narrow ? NARROW : SIZE;
  const file = `${row.id}-${narrow ? 'narrow' : scheme}.png`;
  const failures: Failure[] = [];
  let page: Page | undefined;
  try {
    page = await arrive(shell, row, scheme, schemes, size);
    // The router's stand-in in its place ends the wait: the screen is not coming.
    const target = locate(page, row.waitFor);
    const instead = page.locator('[data-route-stand-in]:not([data-tour-before])').filter({ visible: true }).first();
    const busy = page.locator('[aria-busy="true"]').filter({ visible: true });
    // One bound for all of it: once it has passed, the screen is not coming.
    // The element may show on the screen before, or show and go as the
    // screen's reads land, so it counts once the window is quiet; and while
    // a part still loads (a read the first one's answer asks for keeps it
    // going), the screen is not judged.
    const deadline = Date.now() + SCREEN_MS;
    const left = () => Math.max(0, deadline - Date.now());
    let calm = false;
    let stillBusy: string[] = [];
    for (;;) {
      await target.or(instead).first().waitFor({ state: 'visible', timeout: Math.max(1, left()) }).catch(() => {});
      calm = await quiet(page, left());
      // Read in one step: a busy part may finish between a count and a read.
      stillBusy = await busy.evaluateAll((parts) => parts.map((part) => part.getAttribute('class') ?? ''));
      if (left() === 0 || (stillBusy.length === 0 && ((await target.isVisible()) || (await instead.isVisible())))) break;
    }
    if (!(await target.isVisible())) {
      failures.push({ rule: 'not-shown', element: describeTarget(row.waitFor), detail: `not shown at ${pathOf(page.url())}` });
    }
    if (stillBusy.length > 0) failures.push({ rule: 'still-loading', element: `[aria-busy=true].${stillBusy[0]}`, detail: calm ? 'busy again as soon as it was quiet' : `busy after ${SCREEN_MS / 1000} s` });
    if (failures.length === 0) {
      for (const action of row.actions ?? []) {
        try {
          const still = await placesOf(page, action.holdsStill ?? []);
          if (action.click) await locate(page, action.click).click({ timeout: ACTION_MS });
          if (action.press) await page.keyboard.press(action.press);
          if (action.scrollUp) {
            const problem = await scrollUp(page, action.scrollUp);
            if (problem) failures.push({ rule: 'action', element: describeTarget(action.scrollUp), detail: `${action.does}: ${problem}` });
          }
          await locate(page, action.shows).waitFor({ state: 'visible', timeout: ACTION_MS });
          await settled(page);
          failures.push(...moved(action, still, await placesOf(page, action.holdsStill ?? [])));
        } catch {
          failures.push({ rule: 'action', element: describeTarget(action.shows), detail: `${action.does}: not shown within ${ACTION_MS / 1000} s` });
          break;
        }
      }
    }
    failures.push(...(await inspect(page, row, narrow ? 'light' : scheme)));
    failures.push(...(await axeFailures(page, scheme === 'dark' && !narrow ? ['color-contrast'] : null, row.axeExclude)));
    await page.screenshot({ path: join(out, file), caret: 'hide' });
    if (row.after?.click && (await locate(page, row.after.click).isVisible())) {
      await locate(page, row.after.click).click({ timeout: ACTION_MS });
      await locate(page, row.after.shows).waitFor({ state: 'visible', timeout: ACTION_MS });
    }
  } catch (error) {
    failures.push({ rule: 'tour', element: row.window ?? 'main', detail: String(error instanceof Error ? error.message : error).slice(0, 400) });
  }
  failures.push(...listener.take());
  if (page) await closeFloating(page).catch(() => {});
  return { row: row.id, pass: narrow ? 'narrow' : scheme, file, route: page ? pathOf(page.url()) : row.route, failures };
}

async function main(): Promise<number> {
  const { values } = parseArgs({ options: { out: { type: 'string' }, rows: { type: 'string' }, passes: { type: 'string' } } });
  const passes = (values.passes ?? 'light,dark,narrow').split(',');
  const out = values.out ?? join(ROOT, 'build-test/tour');
  const only = values.rows ? new Set(values.rows.split(',')) : null;
  const rows = SCREENS.filter((r) => !only || only.has(r.id));
  mkdirSync(out, { recursive: true });
  const started = Date.now();
  const tour = await startTour();
  console.log(`tour: built and started in ${Math.round((Date.now() - started) / 1000)} s`);
  const shots: Shot[] = [];
  const listener = new Listener();
  try {
    const seed = JSON.parse(readFileSync(DEMO_SEED, 'utf8')) as { accounts: { email: string; password: string; workspace: string }[] };
    for (const who of [undefined, 'sam'] as const) {
      const mine = rows.filter((r) => r.account === who);
      if (mine.length === 0) continue;
      const account = accountOf(seed.accounts, who);
      const shell = await signIn(tour, listener, account);
      const signInProblems = listener.take();
      if (signInProblems.length > 0) shots.push({ row: `sign-in${who ? '-' + who : ''}`, pass: 'light', file: '', route: '/', failures: signInProblems });
      const schemes = new Map<string, Scheme>();
      let since = Date.now();
      const keep = (shot: Shot) => {
        shots.push(shot);
        const took = ((Date.now() - since) / 1000).toFixed(1);
        since = Date.now();
        console.log(`tour: ${shot.row} ${shot.pass}: ${shot.failures.length === 0 ? 'ok' : shot.failures.length + ' problem(s)'} (${took} s)`);
        // Written as it goes, so that a tour cut short still shows what it saw.
        writeFileSync(join(out, 'results.json'), JSON.stringify({ workspace: WORKSPACE, seconds: Math.round((Date.now() - started) / 1000), shots }, null, 2) + '\n');
      };
      for (const scheme of (['light', 'dark'] as const).filter((p) => passes.includes(p))) {
        for (const row of mine) keep(await visit(shell, listener, row, scheme, schemes, out, false));
      }
      if (passes.includes('narrow')) for (const row of mine.filter((r) => r.narrow)) keep(await visit(shell, listener, row, 'light', schemes, out, true));
      await shell.close();
    }
  } finally {
    await stopTour(tour);
  }
  const results: TourResults = { workspace: WORKSPACE, seconds: Math.round((Date.now() - started) / 1000), shots };
  writeFileSync(join(out, 'results.json'), JSON.stringify(results, null, 2) + '\n');
  writeGallery(out);
  const report = verdicts(rows, shots, sharedMarks);
  for (const line of report.lines) console.log(line);
  console.log(`tour: ${report.passed} passed, ${report.failed} failed, ${report.expected} expected to fail, ${report.fixed} with a mark to remove; ${results.seconds} s; gallery ${join(out, 'index.html')}`);
  return report.failed > 0 ? 1 : 0;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) {
  main().then(
    (status) => process.exit(status),
    (error: unknown) => {
      console.error(error);
      process.exit(2);
    },
  );
}
