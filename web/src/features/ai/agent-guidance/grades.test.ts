import { describe, expect, it } from 'vitest';
import {
  axisGroups,
  changeText,
  faintBar,
  healthLabel,
  improvePrompt,
  needsImprovementNotice,
  outcomeLabel,
  runCountLine,
  runsByDay,
  scoreText,
  showsOverallScore,
  toolCounts,
  usageLine,
  versionLine,
  type GradeRun,
} from './grades.ts';

describe('grade health and run counts', () => {
  it.each([
    ['needs improvement', { health: 'needs_improvement', needsImprovement: true, runCount: 8 }, 'Needs improvement', 'caution'],
    ['flagged though the health says healthy', { health: 'healthy', needsImprovement: true, runCount: 8 }, 'Needs improvement', 'caution'],
    ['healthy', { health: 'healthy', needsImprovement: false, runCount: 8 }, 'Healthy', 'good'],
    ['never run', { health: 'not_enough_runs', needsImprovement: false, runCount: 0 }, 'Not run yet', 'quiet'],
    ['too few runs', { health: 'not_enough_runs', needsImprovement: false, runCount: 3 }, 'Not enough runs yet', 'quiet'],
  ])('%s', (_, grade, text, tone) => {
    expect(healthLabel(grade)).toEqual({ text, tone });
  });

  it.each([
    [0, 0, 'Not run yet'],
    [4, 0, '4 of 5 runs needed'],
    [4, 2, '4 of 5 runs needed, 2 left out'],
    [5, 0, '5 graded'],
    [12, 1, '12 graded, 1 left out'],
  ])('%d runs with %d left out', (runCount, excludedRuns, line) => {
    expect(runCountLine({ runCount, excludedRuns })).toBe(line);
  });

  it.each([
    ['not_enough_runs', false],
    ['healthy', true],
    ['needs_improvement', true],
  ])('an overall score for %s: %s', (health, shown) => {
    expect(showsOverallScore({ health })).toBe(shown);
  });
});

describe('scores', () => {
  it.each([
    [0.734, '73', false],
    [0.595, '60', false],
    [0.594, '59', true],
    [1.4, '100', false],
    [-0.2, '0', true],
    [null, '–', false],
    [Number.NaN, '–', false],
  ])('%s reads %s (faint: %s)', (score, text, faint) => {
    expect([scoreText(score), faintBar(score)]).toEqual([text, faint]);
  });

  it('signs a change', () => {
    expect([changeText(3), changeText(-2), changeText(0)]).toEqual(['+3', '-2', '0']);
  });

  it('lists written axes then run axes in the table order, leaving out unknown ones', () => {
    const groups = axisGroups([
      { axis: 'cost', kind: 'run', score: 0.9 },
      { axis: 'steps', kind: 'written', score: 0.4 },
      { axis: 'vibes', kind: 'run', score: 0.1 },
      { axis: 'finished', kind: 'run', score: null },
      { axis: 'purpose', kind: 'written', score: 0.8 },
    ]);
    expect([groups.written.map((a) => a.label), groups.run.map((a) => a.label)]).toEqual([['Purpose', 'Steps'], ['Finished', 'Cost']]);
  });

  it.each([
    [['vibes', 'examples', 'steps'], 'Release notes needs improvement · it has no worked example'],
    [['needed_help'], 'Release notes needs improvement · its runs keep asking what it should answer'],
    [['vibes'], 'Release notes needs improvement'],
    [[], 'Release notes needs improvement'],
  ])('weakest %j', (weakest, notice) => {
    expect(needsImprovementNotice('Release notes', weakest)).toBe(notice);
  });
});

describe('the improve prompt and the version', () => {
  it('names the skill and both grade commands', () => {
    expect(improvePrompt('Release notes', 'skill_rel')).toBe(
      'Improve the Tarvels Skill "Release notes" (skill_rel). Run /tarvels-improve on it: read its grades with `tarvels skills grade --skill skill_rel --json`, fix the weakest axes, check the draft with `tarvels skills grade --skill skill_rel --draft --replay --json`, then publish.',
    );
  });

  it.each([
    [{ draft: true, version: 4 }, 'Version 4'],
    [{ draft: false, version: 3 }, 'Latest published (v3)'],
    [{ draft: false, version: null }, 'Latest published'],
  ])('%j', (grade, line) => {
    expect(versionLine(grade)).toBe(line);
  });
});

describe('runs', () => {
  const run = (id: string, ranAt: string | null, over: Partial<GradeRun> = {}): GradeRun => ({ id, workstreamId: null, trigger: null, outcome: 'done', excluded: false, problem: null, score: 0.8, ranAt, tools: [], ...over });

  it.each([
    ['done', false, 'Finished'],
    ['quiet', false, 'Finished with nothing to do'],
    ['needs_decision', false, 'Stopped for a decision'],
    ['failed', false, 'Failed'],
    ['stopped', false, 'Stopped'],
    ['teleported', false, 'Ran'],
    [null, false, 'Ran'],
    ['failed', true, 'Left out'],
  ])('outcome %j (left out: %s)', (outcome, excluded, label) => {
    expect(outcomeLabel({ outcome, excluded })).toBe(label);
  });

  it('groups by local day, newest first, unreadable times last', () => {
    const now = new Date(2026, 11, 17, 15, 0).getTime();
    const days = runsByDay(
      [
        run('old', new Date(2026, 11, 10, 9, 0).toISOString()),
        run('bad', 'soon'),
        run('today-early', new Date(2026, 11, 17, 0, 30).toISOString()),
        run('yesterday', new Date(2026, 11, 16, 23, 50).toISOString()),
        run('today-late', new Date(2026, 11, 17, 14, 0).toISOString()),
        run('none', null),
      ],
      now,
    );
    expect(days.map((d) => [d.label, d.runs.map((r) => r.id)])).toEqual([
      ['Today', ['today-late', 'today-early']],
      ['Yesterday', ['yesterday']],
      ['Thu, Dec 10', ['old']],
      ['Earlier', ['bad', 'none']],
    ]);
  });

  it('counts tools across runs, most used first, then by name', () => {
    const runs = [run('a', null, { tools: ['Write', 'Bash'] }), run('b', null, { tools: ['Bash', 'Read'] }), run('c', null, { tools: ['Read', 'Bash', 'Edit'] })];
    expect(toolCounts(runs)).toEqual([
      { tool: 'Bash', count: 3 },
      { tool: 'Read', count: 2 },
      { tool: 'Edit', count: 1 },
      { tool: 'Write', count: 1 },
    ]);
  });

  it.each([
    [1, 1, '1 use this week'],
    [3, 5, '3 uses this week'],
    [0, 1, '1 use in 2 weeks'],
    [0, 4, '4 uses in 2 weeks'],
    [0, 0, 'Not used lately'],
  ])('used %d this week, %d in two', (week, two, line) => {
    expect(usageLine(week, two)).toBe(line);
  });
});
