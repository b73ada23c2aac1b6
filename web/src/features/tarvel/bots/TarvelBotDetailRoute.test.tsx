// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { TarvelRouteContext, type TarvelRouteValue } from '@workspace/tarvel/index.ts';
import { BotEditDialog } from './BotEditDialog.tsx';
import { bot, fakeService } from './bots.testkit.ts';
import { TarvelBotDetailRoute } from './TarvelBotDetailRoute.tsx';

const shown = vi.hoisted(() => ({ toasts: [] as [string, string | undefined][] }));
vi.mock('@ground/kit/toasts', () => ({
  toast: {
    error: (title: string, description?: string) => shown.toasts.push([title, description]),
    success: (title: string, description?: string) => shown.toasts.push([title, description]),
    message: () => undefined,
  },
  Toaster: () => null,
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const NOW = Date.parse('2026-12-16T09:00:00Z');
const ROUTE = {
  workspace: 'harbor-lab',
  accountId: 'acct_1',
  userId: 'user_1',
  tarvel: { id: 'tarvel_launch', name: 'Launch plan', routeName: 'launch-plan' },
  isMember: true,
  adminSource: null,
  isAdmin: true,
  memberCount: 2,
  refresh: () => undefined,
} as unknown as TarvelRouteValue;

let container: HTMLDivElement;
let root: Root;
beforeEach(() => {
  container = document.createElement('div');
  document.body.appendChild(container);
  root = createRoot(container);
});
afterEach(() => {
  act(() => root.unmount());
  container.remove();
  document.body.innerHTML = '';
  shown.toasts = [];
});

function mountPage() {
  const fake = fakeService();
  act(() =>
    root.render(
      <MemoryRouter initialEntries={['/harbor-lab/tarvels/launch-plan/triggers/tat_1']}>
        <TarvelRouteContext.Provider value={ROUTE}>
          <Routes>
            <Route path="/:workspace/tarvels/:tarvelSlug/triggers/:triggerId" element={<TarvelBotDetailRoute service={fake.service} now={() => NOW} />} />
          </Routes>
        </TarvelRouteContext.Provider>
      </MemoryRouter>,
    ),
  );
  return fake;
}

const text = () => container.textContent ?? '';
const click = (name: string) => {
  const found = [...document.querySelectorAll('button')].find((b) => b.textContent === name);
  if (!found) throw new Error('no button ' + name);
  return act(async () => found.dispatchEvent(new MouseEvent('click', { bubbles: true })));
};

describe('a bot’s page', () => {
  it('shows a bot of another tarvel as not found', async () => {
    const fake = mountPage();
    expect(await fake.answer('loadBot', bot('tat_1', { tarvelId: 'tarvel_other' }))).toEqual(['tat_1']);
    expect(text()).toContain('Bot not found');
    expect(text()).toContain('This bot is not in this Tarvel, or you no longer have access.');
  });

  it('says when it runs next and when it last ran', async () => {
    const fake = mountPage();
    await fake.answer(
      'loadBot',
      bot('tat_1', {
        nextRunAt: '2026-12-16T12:00:00Z',
        latestRun: { id: 'r1', status: 'succeeded', scheduledFor: '2026-12-14T09:00:00Z', startedAt: '2026-12-14T09:00:00Z', completedAt: '2026-12-15T09:00:00Z' },
      }),
    );
    expect(text()).toContain('Next run in 3 hours');
    expect(text()).toContain('Last ran 1 day ago');
  });

  it.each([
    ['its prompt names a skill', { promptSkillName: 'Bug triage' }, 'Its prompt names Bug triage. Run that Skill instead', false, 'This bot runs a Skill now'],
    ['it runs its own prompt', {}, 'This bot runs its own prompt. Make it a Skill', true, 'Draft Skill made'],
  ])('offers to move a bot to a skill when %s', async (_name, over, offer, draftSkillMade, done) => {
    const fake = mountPage();
    await fake.answer('loadBot', bot('tat_1', over));
    expect(text()).toContain(offer);
    await click('Move to a Skill');
    await fake.answer('moveToSkill', { bot: bot('tat_1', { skill: { skillId: 'skl_x', title: 'Bug triage', viewerCanOpen: true, grade: null } }), draftSkillMade });
    expect(shown.toasts).toEqual([[done, undefined]]);
    expect(text()).toContain('The Skill it runs');
    expect(text()).toContain('No graded runs yet.');
  });

  it('says when the move fails, with the service’s message', async () => {
    const fake = mountPage();
    await fake.answer('loadBot', bot('tat_1'));
    await click('Move to a Skill');
    await fake.fail('moveToSkill', new Error('Skills are turned off here.'));
    expect(shown.toasts).toEqual([["Couldn't move this bot to a Skill", 'Skills are turned off here.']]);
  });

  it.each([
    [{ skillId: 'skl_1', title: 'Weekly', viewerCanOpen: false, grade: null }, "A Skill you can't open", 'No graded runs yet.'],
    [{ skillId: 'skl_1', title: 'Weekly', viewerCanOpen: true, grade: { health: 'not_enough_runs', score: 0.9, runCount: 4, excludedRuns: 2 } }, 'The Skill it runs', '4 of 5 runs needed, 2 left out'],
  ])('shows the skill it runs with its grade (%#)', async (skill, heading, grade) => {
    const fake = mountPage();
    await fake.answer('loadBot', bot('tat_1', { skill }));
    expect(text()).toContain(heading);
    expect(text()).toContain(grade);
    expect(text()).not.toContain('90%');
  });

  it('lists runs with their status, failure and tool calls, and retries runs that did not load', async () => {
    const fake = mountPage();
    await fake.answer('loadBot', bot('tat_1'));
    await fake.fail('loadRuns', new Error('offline'));
    expect(text()).toContain('Could not load runs.');
    await click('Try again');
    await fake.answer('loadRuns', [
      { id: 'r2', status: 'failed', failureKind: 'tool', failureMessage: 'threads.post answered 429', scheduledFor: null, startedAt: null, completedAt: null, toolCalls: [{ id: 't1', toolName: 'threads.post', status: 'failed' }] },
      { id: 'r1', status: 'awaiting_confirmation', failureKind: null, failureMessage: null, scheduledFor: null, startedAt: null, completedAt: null, toolCalls: [] },
    ]);
    const runs = [...container.querySelectorAll('li[data-run-id]')].map((li) => li.textContent);
    expect(runs).toEqual(['FailedTool failedthreads.post answered 429threads.post', 'Waiting for confirmationNo tool calls.']);
  });

  it('reads the bot again when the tarvel’s bots change, keeping it shown meanwhile and when that fails', async () => {
    const fake = mountPage();
    await fake.answer('loadBot', bot('tat_1', { name: 'Digest' }));
    await fake.change();
    expect(container.querySelector('h1')?.textContent).toBe('Digest');
    await fake.fail('loadBot', new Error('offline'));
    expect(container.querySelector('h1')?.textContent).toBe('Digest');
    await fake.change();
    await fake.answer('loadBot', bot('tat_1', { name: 'Renamed', status: 'PAUSED' }));
    expect(container.querySelector('h1')?.textContent).toBe('Renamed');
    expect(container.querySelector('[data-slot="badge"]')?.textContent).toBe('Paused');
  });

  it('says when a bot has not run', async () => {
    const fake = mountPage();
    await fake.answer('loadBot', bot('tat_1'));
    await fake.answer('loadRuns', []);
    expect(text()).toContain('Not run yet.');
    expect(text()).toContain("Hasn't run yet");
  });
});

describe('the edit dialog', () => {
  const SCHEDULED = bot('tat_1', { name: 'Digest', editableDailySchedule: { dtStartLocal: '2026-03-04T09:00:00', timezone: 'UTC', intervalDays: 1 } });

  function mountDialog() {
    const fake = fakeService();
    const saved = vi.fn();
    act(() => root.render(<BotEditDialog bot={SCHEDULED} service={fake.service} onOpenChange={() => undefined} onSaved={saved} />));
    return { fake, saved };
  }

  it.each([
    ['a bot that is gone', { status: 'NOT_FOUND' }, 'The bot is no longer available.'],
    ['a rejected definition', { status: 'INVALID', message: 'A schedule needs a time zone.' }, 'Check the bot settings.A schedule needs a time zone.'],
  ])('keeps the dialog open for %s', async (_name, answer, alert) => {
    const { fake, saved } = mountDialog();
    await click('Save bot');
    await fake.answer('update', answer);
    expect([...document.querySelectorAll('[data-slot="alert"]')].map((a) => a.textContent)).toEqual([alert]);
    expect(saved).not.toHaveBeenCalled();
  });

  it('says the save failed when the request does', async () => {
    const { fake } = mountDialog();
    await click('Save bot');
    expect(document.body.textContent).toContain('Saving…');
    await fake.fail('update', new Error('Network down'));
    expect([...document.querySelectorAll('[data-slot="alert"]')].map((a) => a.textContent)).toEqual(["Couldn't save the bot.Network down"]);
    expect(document.body.textContent).toContain('Save bot');
  });

  it('keeps the event rules of a bot started by an event', async () => {
    const fake = fakeService();
    const saved = vi.fn();
    const onEvent = bot('tat_2', { name: 'Triage', event: { kind: 'slack_message', label: 'On a Slack message', detail: '#general' } });
    act(() => root.render(<BotEditDialog bot={onEvent} service={fake.service} onOpenChange={() => undefined} onSaved={saved} />));
    expect(document.body.textContent).toContain('This edit keeps the existing event rules.');
    expect(document.querySelector('input[type="datetime-local"]')).toBeNull();
    await click('Save bot');
    const [definition] = await fake.answer('update', { status: 'SAVED', bot: onEvent });
    expect(definition).toMatchObject({ id: 'tat_2', revision: 1, name: 'Triage', dailySchedule: null });
    expect(saved).toHaveBeenCalledWith(onEvent);
  });

  it('sends nothing for a schedule out of range', async () => {
    const { fake } = mountDialog();
    const days = document.querySelector<HTMLInputElement>('input[type="number"]')!;
    await act(async () => {
      const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!;
      setter.call(days, '31');
      days.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await click('Save bot');
    expect(fake.asked('update')).toBe(0);
    expect(document.body.textContent).toContain('Every (days) is a whole number from 1 to 30.');
  });
});
