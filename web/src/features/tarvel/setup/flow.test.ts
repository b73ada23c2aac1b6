// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ApplyGate, automationsCall, handOffOf, isDue, inProgress, needsSending, outlineProblems, skillsCall, stillWanted, tasksCall, withBasis, type DueInput } from './flow.ts';
import { buildRecord, type ApplyAnswer } from './record.ts';
import { locked, outline, purposed, REQUEST, runWith } from './testkit.ts';

describe('sending', () => {
  it('sends a step again only when its input changed', () => {
    const run = locked(['Projects']);
    expect(needsSending(run, tasksCall(run))).toBe(true);
    const answered = withBasis(run, tasksCall(run));
    expect(needsSending(answered, tasksCall(answered))).toBe(false);
    const renamed = { ...answered, outline: outline(['Clients']) };
    expect(needsSending(renamed, tasksCall(renamed))).toBe(true);
  });

  it('refreshes automations with what they follow, and skills with kept automations', () => {
    const run = locked(['Projects'], { automations: [{ title: 'A', when: 'w', does: 'd', trigger: 'schedule', usesAi: true, keep: true, skill: 's' }] });
    const answered = withBasis(withBasis(run, automationsCall(run)), skillsCall(run));
    const connected = { ...answered, connections: ['slack'] };
    expect(needsSending(connected, automationsCall(connected))).toBe(true);
    expect(needsSending(connected, skillsCall(connected))).toBe(false);
    const unticked = { ...answered, automations: answered.automations!.map((a) => ({ ...a, keep: false })) };
    expect(needsSending(unticked, skillsCall(unticked))).toBe(true);
    expect(needsSending(unticked, automationsCall(unticked))).toBe(false);
  });

  it('drops an answer for a replaced run or a changed input', () => {
    const run = locked(['Projects']);
    const asked = tasksCall(run);
    expect(stillWanted(run, REQUEST, asked, tasksCall(run))).toBe(true);
    expect(stillWanted(runWith({ requestId: 'setup_other' }), REQUEST, asked, tasksCall(run))).toBe(false);
    const changed = { ...run, outline: outline(['Other']) };
    expect(stillWanted(changed, REQUEST, asked, tasksCall(changed))).toBe(false);
  });
});

describe('the outline', () => {
  it.each([
    ['passes with a page and a work area', outline(['Projects']), []],
    ['needs a page', outline([]), ['A Tarvel needs at least one page']],
    ['needs a work area', outline(['Projects'], { workGroups: [{ id: 'w', name: ' ' }] }), ['Add at least one work area']],
    [
      'needs stages on a board and something on each page',
      outline([], {
        pages: [
          { name: 'Pipeline', parent: null, module: 'board', thing: 'deal', stages: [] },
          { name: 'Numbers', parent: null, module: 'numbers', thing: null },
          { name: 'Notes', parent: null, module: 'notes', thing: null },
        ],
      }),
      ['Pipeline is a board, so it needs stages', 'Numbers needs something to show'],
    ],
  ])('%s', (_, given, problems) => {
    expect(outlineProblems(given)).toEqual(problems);
  });
});

describe('apply', () => {
  it('runs one apply per request id at a time', async () => {
    const gate = new ApplyGate();
    let calls = 0;
    let finish: (value: string) => void = () => undefined;
    const work = () => {
      calls += 1;
      return new Promise<string>((resolve) => (finish = resolve));
    };
    const first = gate.run(REQUEST, work);
    expect(await gate.run(REQUEST, work)).toBeNull();
    finish('made');
    expect(await first).toBe('made');
    expect(calls).toBe(1);
    const again = gate.run(REQUEST, work);
    finish('refreshed');
    expect(await again).toBe('refreshed');
  });

  it('lets a failed apply be tried again', async () => {
    const gate = new ApplyGate();
    await expect(gate.run(REQUEST, () => Promise.reject(new Error('offline')))).rejects.toThrow('offline');
    expect(await gate.run(REQUEST, () => Promise.resolve(1))).toBe(1);
  });
});

describe('when the wizard is due', () => {
  const base: DueInput = { canConfigure: true, followsOwner: false, hasOpenSession: false, openedOnPurpose: false, setAside: false, runInProgress: false, hasPurpose: false };
  it.each([
    ['a tarvel without a purpose', {}, true],
    ['a tarvel with a purpose', { hasPurpose: true }, false],
    ['a run in progress', { hasPurpose: true, runInProgress: true }, true],
    ['set aside', { setAside: true, runInProgress: true }, false],
    ['opened on purpose though set aside', { setAside: true, hasPurpose: true, openedOnPurpose: true }, true],
    ['an open session', { hasOpenSession: true, openedOnPurpose: true }, false],
    ['a member who cannot configure', { canConfigure: false, openedOnPurpose: true }, false],
    ['a member who follows the owner', { followsOwner: true }, false],
  ])('%s: %s', (_, patch, due) => {
    expect(isDue({ ...base, ...patch })).toBe(due);
  });

  it.each([
    [null, false],
    [runWith(), false],
    [runWith({ purposeText: 'Clients' }), true],
    [purposed({ step: 'pages' }), true],
    [purposed({ step: 'done', applied: {} }), false],
  ])('run %# is in progress: %s', (run, going) => {
    expect(inProgress(run)).toBe(going);
  });
});

describe('the hand-off', () => {
  const answer = (patch: Partial<ApplyAnswer> = {}): ApplyAnswer => ({ pages: [], workGroups: [], tasks: [], filedTasks: [], skipped: [], kept: [], ...patch });
  const withTask = locked(['P'], { tasks: [{ group: 'Delivery', title: 'Write the brief', dueInDays: 3, keep: true }] });
  const today = new Date('2026-12-16T10:00:00Z');
  const filed = { filedTasks: [{ index: 0, title: 'Write the brief', group: 'Delivery', todoItemId: 'todo_1' }] };

  it.each([
    [
      'what it could not do',
      answer({ ...filed, skipped: ['Build the HubSpot data adapter'] }),
      { slug: 'tarvels-build', title: 'Finish what setup started', text: 'Setup made the pages, work areas, and tasks. Your AI does the one thing it couldn\'t, then starts your first task.' },
    ],
    [
      'several things',
      answer({ skipped: ['a', 'b'] }),
      { slug: 'tarvels-build', text: 'Setup made the pages, work areas, and tasks. Your AI does the 2 things it couldn\'t, then starts your first task.' },
    ],
    ['a first task', answer(filed), { slug: 'tarvels-work', title: 'Start Write the brief', text: 'Setup made everything it planned. This is the first task in Work › Delivery.', action: 'Start the task' }],
  ])('offers %s', (_, given, expected) => {
    expect(handOffOf({ answer: given, record: buildRecord(withTask), folder: null, today })).toMatchObject(expected);
  });

  it('offers a look around without tasks', () => {
    expect(handOffOf({ answer: answer(), record: buildRecord(locked(['P'])), folder: null, today })).toMatchObject({
      slug: 'tarvels',
      title: 'Look around your new Tarvel',
      text: 'Setup made everything it planned. Your AI says what to do first.',
    });
  });

  it('lists what was left in order, then the first task with its id, area, due day and folder', () => {
    const got = handOffOf({ answer: answer({ ...filed, skipped: ['First', 'Second'] }), record: buildRecord(withTask), folder: 'launch-site', today });
    expect(got.prompt.split('\n')).toEqual([
      '/tarvels-build',
      '1. First',
      '2. Second',
      'First task: Write the brief (todo_1)',
      'Work area: Delivery',
      'Due: 2026-12-19',
      'Work in launch-site, this Tarvel\'s project folder.',
    ]);
  });
});
