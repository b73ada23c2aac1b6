// The set-up wizard in chromium against the stand-in, on a test page of its
// own (e2e/tarvel-setup-wizard-page): where a stored run resumes, a failed
// step and its retry, an unchanged input not sent again, and one apply for
// "Finish setup" with the hand-off the answer calls for.
import type { BrowserContext, Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { runKey, type WizardRun } from '../src/features/tarvel/setup/run.ts';
import { locked, outline, runWith } from '../src/features/tarvel/setup/testkit.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('tarvel-setup-wizard-page');
let context: BrowserContext;
let page: Page;

interface Logged {
  operationName?: string;
  variables?: { input?: { step?: string } };
}
interface Applied {
  requestId: string;
  record: { tasks: { title: string; dueInDays: number | null }[] };
}

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  context = await shared.testPage.browser.newContext();
});

afterEach(async () => {
  await context?.close();
});

async function open(stored?: unknown) {
  if (stored !== undefined) {
    await context.addInitScript(([key, value]) => localStorage.setItem(key!, value!), [runKey('user_me', 'tarvel_new'), JSON.stringify(stored)]);
  }
  page = await context.newPage();
  await page.goto(shared.testPage.origin + '/index.html?api=' + encodeURIComponent(shared.standin.graphqlUrl));
  await page.waitForFunction(() => document.title === 'ready');
}

const heading = (name: string) => page.getByRole('heading', { name, exact: true });
const sentSteps = async (step: string) =>
  ((await shared.standin.control<{ requests?: Logged[] } | Logged[]>('GET', 'requests')) as Logged[]).filter(
    (r) => r.operationName === 'tarvelSetupWizardRunStepMutation' && r.variables?.input?.step === step,
  ).length;

describe('the stored run', () => {
  it('of version 1 is ignored and the wizard starts on the purpose', async () => {
    await open({ ...runWith({ step: 'tasks' }), version: 1 });
    await heading('What\'s this Tarvel for?').waitFor();
  });

  it('at a page step beyond the outline opens the pages', async () => {
    await open(locked(['Projects', 'Calendar'], { step: 'page:5' }));
    await heading('Pages').waitFor();
    await page.getByText('Pages, step 2 of 11').waitFor();
  });
});

describe('steps', () => {
  it('show a failure with "Try again", which sends the step once more', async () => {
    const answer = { runTarvelSetupWizardStep: { result: { decision: { paths: [{ key: 'client_work', confidence: 0.9 }], entities: {}, outcomes: [], audiences: [] }, purpose: { statement: 'Client projects', paths: ['client_work'] } } } };
    await shared.standin.control('POST', 'answers', { operationName: 'tarvelSetupWizardRunStepMutation', answers: [{ errors: [{ message: 'offline' }] }, { data: answer }] });
    await open();
    await page.getByRole('textbox', { name: 'What it\'s for' }).fill('Client projects');
    await page.getByRole('button', { name: 'Continue' }).click();
    await page.getByText('That didn\'t work. Check your connection and try again.').waitFor();
    expect(await sentSteps('purpose')).toBe(1);
    await page.getByRole('button', { name: 'Try again' }).click();
    await heading('Pages').waitFor();
    expect(await sentSteps('purpose')).toBe(2);
  });

  it('are not sent again when their input did not change', async () => {
    await open();
    await page.getByRole('textbox', { name: 'What it\'s for' }).fill('Client projects');
    await page.getByRole('button', { name: 'Continue' }).click();
    await page.getByRole('list', { name: 'Pages' }).waitFor();
    await page.getByRole('button', { name: 'Back' }).click();
    await page.getByRole('button', { name: 'Continue' }).click();
    await page.getByRole('list', { name: 'Pages' }).waitFor();
    const { steps } = await shared.standin.control<{ steps: { step: string }[] }>('GET', 'tarvel-setup-wizard');
    expect(steps.map((s) => s.step)).toEqual(['purpose', 'organize']);
  });
});

describe('"Finish setup"', () => {
  const atSkills = (patch: Partial<WizardRun>) => locked(['Projects'], { step: 'skills', skills: [], ...patch });
  const task = (title: string, dueInDays: number | null) => ({ group: 'Delivery', title, dueInDays, keep: true });
  const service = { service: 'HubSpot', brings: 'deals', sends: null, words: 'new deals', keep: true };

  it.each([
    ['a first task', atSkills({ tasks: [task('Write the brief', 400), task('  ', 2)] }), 'Start Write the brief'],
    ['what setup could not build', atSkills({ tasks: [task('Write the brief', 1)], services: [service] }), 'Finish what setup started'],
    ['nothing left and no task', atSkills({ outline: outline(['Projects']) }), 'Look around your new Tarvel'],
  ])('clicked twice applies once and offers %s', async (_, stored, offer) => {
    await open(stored);
    await page.getByRole('button', { name: 'Finish setup' }).dblclick();
    await page.getByRole('region', { name: offer }).waitFor();
    const { applies } = await shared.standin.control<{ applies: Applied[] }>('GET', 'tarvel-setup-wizard');
    expect(applies).toHaveLength(1);
    expect(applies[0]!.requestId).toMatch(/^setup_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/);
    if (offer.startsWith('Start')) expect(applies[0]!.record.tasks).toEqual([{ group: 'Delivery', title: 'Write the brief', dueInDays: 365, keep: true }]);
  });
});
