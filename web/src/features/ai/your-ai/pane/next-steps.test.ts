// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { dueText, nextSteps, type NextStepInput } from './next-steps.ts';

const quiet: NextStepInput = { hasPurpose: true, broken: 0, tasks: [], inbox: [], sessionsToday: 0, teamSkills: [] };

describe('next steps', () => {
  it('recommends in the order setup, improve, work, organize, review, with their reasons', () => {
    const steps = nextSteps({
      hasPurpose: false,
      broken: 2,
      tasks: [
        { title: 'Ship', readyForAi: false, dueInDays: -2 },
        { title: 'Docs', readyForAi: true, dueInDays: null },
        { title: 'Plan', readyForAi: false, dueInDays: 30 },
      ],
      inbox: Array.from({ length: 11 }, (_, i) => `item ${i + 1}`),
      sessionsToday: 1,
      teamSkills: [],
    });
    expect(steps.recommended.map((r) => [r.slug, r.reason, r.explanation])).toEqual([
      ['tarvels-setup', 'No purpose yet', "This Tarvel has no purpose yet, so your AI can't tell what matters here."],
      ['tarvels-improve', '2 broken', '2 things are broken here, and work that needs them stalls.'],
      ['tarvels-work', '1 overdue · 1 for AI', 'Tasks here: 1 overdue, 1 for AI.'],
      ['tarvels-organize', '11 in Inbox', '11 items sit in Inbox, unfiled.'],
      ['tarvels-review', '1 today', '1 AI session worked here today.'],
    ]);
    expect(steps.recommended[2].preview).toEqual(['Ship · Overdue 2 days', 'Docs · Ready for AI']);
    expect(steps.recommended[3].preview).toEqual(['item 1', 'item 2', 'item 3', 'item 4', 'item 5', 'item 6', 'and 5 more']);
    expect(steps.work).toBeNull();
    expect(steps.more.map((s) => s.slug)).toEqual(['tarvels-build', 'tarvels-teach']);
  });

  it('keeps "tarvels-work" on offer and the rest as more when nothing is recommended', () => {
    const steps = nextSteps({ ...quiet, broken: 1, inbox: Array(9).fill('x') });
    expect(steps.recommended.map((r) => r.explanation)).toEqual(['1 thing is broken here, and work that needs it stalls.']);
    expect(steps.work?.title).toBe("Work through what's due");
    expect(steps.more.map((s) => s.slug)).toEqual(['tarvels-organize', 'tarvels-review', 'tarvels-build', 'tarvels-teach', 'tarvels-setup']);
  });

  it('lists team skills most recently used first, ties in their order, built-ins left out', () => {
    const steps = nextSteps({
      ...quiet,
      teamSkills: [
        { slug: 'deploy', title: 'Deploy', lastUsedAt: 10 },
        { slug: 'tarvels-work', title: 'Shadow', lastUsedAt: 99 },
        { slug: 'triage', title: 'Triage', lastUsedAt: 20 },
        { slug: 'a', title: 'A', lastUsedAt: null },
        { slug: 'b', title: 'B', lastUsedAt: null },
      ],
    });
    expect(steps.team.map((s) => s.slug)).toEqual(['triage', 'deploy', 'a', 'b']);
  });

  it.each([
    [{ readyForAi: true, dueInDays: -3 }, 'Ready for AI'],
    [{ readyForAi: false, dueInDays: -1 }, 'Overdue 1 day'],
    [{ readyForAi: false, dueInDays: 0 }, 'Due today'],
    [{ readyForAi: false, dueInDays: 1 }, 'Due tomorrow'],
    [{ readyForAi: false, dueInDays: 4 }, 'Due in 4 days'],
    [{ readyForAi: false, dueInDays: null }, null],
  ])('%j is due %s', (task, text) => expect(dueText({ title: 't', ...task })).toBe(text));
});
