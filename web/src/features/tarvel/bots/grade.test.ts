// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { gradeHealthLabel, gradeRunsLine, gradeScore } from './grade.ts';

describe('the grade of a bot’s skill', () => {
  it.each([
    [{ health: 'not_enough_runs', score: 0.9, runCount: 4, excludedRuns: 2 }, 'Not enough runs yet', '4 of 5 runs needed, 2 left out', null],
    [{ health: 'not_enough_runs', score: null, runCount: 0, excludedRuns: 0 }, 'Not run yet', 'Not run yet', null],
    [{ health: 'healthy', score: 0.824, runCount: 12, excludedRuns: 0 }, 'Healthy', '12 graded', '82%'],
    [{ health: 'needs_improvement', score: 0.41, runCount: 7, excludedRuns: 1 }, 'Needs improvement', '7 graded, 1 left out', '41%'],
    // scores are clamped to 0–1; a missing one shows a dash
    [{ health: 'healthy', score: 1.4, runCount: 5, excludedRuns: 0 }, 'Healthy', '5 graded', '100%'],
    [{ health: 'healthy', score: null, runCount: 5, excludedRuns: 0 }, 'Healthy', '5 graded', '–'],
  ])('%j reads %j, %j, %j', (grade, health, runs, score) => {
    expect([gradeHealthLabel(grade), gradeRunsLine(grade), gradeScore(grade)]).toEqual([health, runs, score]);
  });
});
