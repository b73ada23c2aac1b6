// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { becomesBot, buildRecord, missingRequirement, parsePeople, readApplyAnswer } from './record.ts';
import type { AutomationProposal, TaskProposal } from './run.ts';
import { locked, outline } from './testkit.ts';

const task = (patch: Partial<TaskProposal>): TaskProposal => ({ group: 'Delivery', title: 'Brief', dueInDays: null, keep: true, ...patch });
const automation = (patch: Partial<AutomationProposal>): AutomationProposal => ({ title: 'Overdue', when: 'Mondays', does: 'List', trigger: 'schedule', usesAi: true, keep: true, skill: 'overdue', ...patch });

describe('tasks in the record', () => {
  it.each([
    ['a due day past a year', task({ dueInDays: 400 }), { dueInDays: 365 }],
    ['a due day long ago', task({ dueInDays: -1000 }), { dueInDays: -365 }],
    ['a part day', task({ dueInDays: 2.6 }), { dueInDays: 3 }],
    ['no due day', task({ dueInDays: null }), { dueInDays: null }],
    ['a long title', task({ title: ' ' + 'x'.repeat(400) }), { title: 'x'.repeat(300) }],
    ['a long group', task({ group: 'g'.repeat(90) }), { group: 'g'.repeat(80) }],
  ])('%s', (_, given, expected) => {
    expect(buildRecord(locked(['P'], { tasks: [given] })).tasks).toEqual([expect.objectContaining(expected)]);
  });

  it('leaves out empty titles, puts kept tasks first and keeps twenty', () => {
    const tasks = [task({ title: '   ' }), task({ title: 'dropped', keep: false }), ...Array.from({ length: 25 }, (_, i) => task({ title: 'kept ' + String(i) }))];
    const got = buildRecord(locked(['P'], { tasks })).tasks;
    expect(got).toHaveLength(20);
    expect(got.every((t) => t.keep)).toBe(true);
    expect(got[0]!.title).toBe('kept 0');
  });
});

describe('the rest of the record', () => {
  it('cuts the purpose, names pages and fills the bar with top pages only', () => {
    const run = locked(['Projects', '', 'Sub'], {
      purpose: { statement: ' ' + 's'.repeat(2100), paths: Array.from({ length: 14 }, (_, i) => 'p' + String(i)), outcomes: ['', 'a', 'b', 'c', 'd', 'e', 'f'] },
    });
    run.outline!.pages[2]!.parent = 0;
    run.built = [{ definition: { module: 'list' } }, null, null];
    const record = buildRecord(run);
    expect(record.purpose.statement).toHaveLength(2000);
    expect(record.purpose.useCaseTags).toHaveLength(12);
    expect(record.purpose.outcomes).toEqual(['a', 'b', 'c', 'd', 'e']);
    expect(record.pages.map((p) => p.name)).toEqual(['Projects', 'Page 2', 'Sub']);
    expect(record.pages[0]!.definition).toEqual({ module: 'list' });
    expect(record.bar).toEqual(['Projects', 'Page 2']);
  });

  it('holds at most ten pages and six sub-pages', () => {
    const run = locked(Array.from({ length: 20 }, (_, i) => 'Page ' + String(i)));
    run.outline!.pages.forEach((p, i) => (p.parent = i >= 12 ? 0 : null));
    const record = buildRecord(run);
    expect(record.pages).toHaveLength(16);
    expect(record.bar).toHaveLength(10);
  });

  it('keeps record types with columns, typed and cut', () => {
    const run = locked(['P'], {
      things: [
        { key: 'project', singular: 'Project', plural: 'Projects', fields: [{ key: 'due', name: 'Due', type: 'date' }, { key: 'odd', name: 'Odd', type: 'colour' }, { key: '', name: 'Nameless', type: 'text' }] },
        { key: 'empty', singular: 'E', plural: 'Es', fields: [] },
      ],
    });
    const types = buildRecord(run).dataTypes;
    expect(types.map((t) => t.key)).toEqual(['project']);
    expect(types[0]!.columns.map((c) => [c.fieldKey, c.columnType])).toEqual([['due', 'date'], ['odd', 'text']]);
    expect(types[0]!.keptBy).toBe('people');
  });

  it('keeps decision queues with two to four options, and at most three kept services', () => {
    const option = (label: string) => ({ label, reason: 'maybe' });
    const run = locked(['P'], {
      outline: outline(['P'], {
        queues: [
          { key: 'refunds', name: 'Refunds', purpose: 'p', options: ['Yes', 'No', 'Later', 'Ask', 'Never'].map(option), keep: true },
          { key: 'lonely', name: 'Lonely', purpose: 'p', options: [option('Only')], keep: true },
        ],
      }),
      services: ['A', 'B', 'C', 'D'].map((service) => ({ service, brings: 'b', sends: null, words: 'w', keep: true })),
    });
    const record = buildRecord(run);
    expect(record.queues).toEqual([expect.objectContaining({ name: 'Refunds', options: ['Yes', 'No', 'Later', 'Ask'].map((label) => ({ label, reason: 'none' })) })]);
    expect(record.adapters.map((a) => a.service)).toEqual(['A', 'B', 'C']);
  });

  it('clamps automation times and drops unknown triggers', () => {
    const run = locked(['P'], {
      automations: [automation({ hour: 30, minute: -5, setPos: 0 }), automation({ setPos: 9 }), automation({ trigger: 'sometimes' })],
    });
    const got = buildRecord(run).automations;
    expect(got).toHaveLength(2);
    expect(got[0]).toMatchObject({ hour: 23, minute: 0, setPos: null, skill: 'overdue' });
    expect(got[1]).toMatchObject({ setPos: 4 });
  });

  it('invites named people and adds picked members', () => {
    const run = locked(['P'], { peopleText: 'Ada Lovelace <ada@example.com>\nGrace, bob@example.org', members: [{ userId: 'user_robin', name: 'Robin' }, { userId: '', name: 'Nobody' }] });
    const record = buildRecord(run);
    expect(record.invites).toEqual([
      { name: 'Ada Lovelace', email: 'ada@example.com' },
      { name: 'Grace', email: null },
      { name: 'bob', email: 'bob@example.org' },
    ]);
    expect(record.members).toEqual([{ userId: 'user_robin', name: 'Robin' }]);
  });
});

describe('automations', () => {
  it.each([
    ['schedule', true, 'overdue', true],
    ['created', true, 'overdue', true],
    ['moved', true, 'overdue', true],
    ['decision', true, 'overdue', true],
    ['message', true, 'overdue', false],
    ['webhook', true, 'overdue', false],
    ['schedule', false, 'overdue', false],
    ['schedule', true, null, false],
    ['schedule', true, '  ', false],
  ] as const)('%s, uses AI %s, skill %j: a bot is %s', (trigger, usesAi, skill, bot) => {
    expect(becomesBot(automation({ trigger, usesAi, skill }))).toBe(bot);
  });

  it.each([
    ['message', [], 0, 'Slack, Email, or Discord connected'],
    ['message', ['google'], 0, 'Slack, Email, or Discord connected'],
    ['message', ['discord'], 0, null],
    ['message', [], 1, null],
    ['webhook', ['slack'], 0, 'the other service connected'],
    ['webhook', ['github'], 0, null],
    ['webhook', [], 1, null],
    ['schedule', [], 0, null],
  ])('%s with %j and %i services needs %j', (trigger, connections, adapters, needs) => {
    expect(missingRequirement(trigger, connections, adapters)).toBe(needs);
  });

  it('names the missing requirement in the record unless the proposal has its own', () => {
    const run = locked(['P'], { automations: [automation({ trigger: 'message' }), automation({ trigger: 'webhook', needs: 'A Stripe key' })] });
    expect(buildRecord(run).automations.map((a) => a.needs)).toEqual(['Slack, Email, or Discord connected', 'A Stripe key']);
  });
});

describe('people and answers', () => {
  it.each([
    ['', []],
    ['Ada', [{ name: 'Ada', email: null }]],
    ['ada@example.com', [{ name: 'ada', email: 'ada@example.com' }]],
    ['Ada ada@x.io; Bo <bo@x.io>', [{ name: 'Ada', email: 'ada@x.io' }, { name: 'Bo', email: 'bo@x.io' }]],
  ])('%j names %j', (text, people) => {
    expect(parsePeople(text)).toEqual(people);
  });

  it('reads an apply answer and refuses one without pages', () => {
    expect(readApplyAnswer({ pages: [], workGroups: [], tasks: ['A'], filedTasks: [{ index: 0, title: 'A', group: 'G', todoItemId: null }], skipped: [], kept: [] })).toMatchObject({
      filedTasks: [{ index: 0, title: 'A', group: 'G', todoItemId: null }],
    });
    expect(readApplyAnswer(null)).toBeNull();
  });
});
