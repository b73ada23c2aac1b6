// How the grade of the skill a bot runs reads on the bot's page.
import type { BotSkillGrade } from './types.ts';

export const MIN_RUNS = 5;

export function gradeHealthLabel(grade: BotSkillGrade): string {
  if (grade.health === 'needs_improvement') return 'Needs improvement';
  if (grade.health === 'healthy') return 'Healthy';
  return grade.runCount === 0 ? 'Not run yet' : 'Not enough runs yet';
}

export function gradeRunsLine(grade: BotSkillGrade): string {
  const excluded = grade.excludedRuns > 0 ? `, ${grade.excludedRuns} left out` : '';
  if (grade.runCount === 0 && grade.excludedRuns === 0) return 'Not run yet';
  const runs = grade.health === 'not_enough_runs' ? `${grade.runCount} of ${MIN_RUNS} runs needed` : `${grade.runCount} graded`;
  return runs + excluded;
}

// Whole percent, or null when there are too few runs to have one.
export function gradeScore(grade: BotSkillGrade): string | null {
  if (grade.health === 'not_enough_runs') return null;
  if (typeof grade.score !== 'number' || Number.isNaN(grade.score)) return '–';
  return `${Math.round(Math.min(1, Math.max(0, grade.score)) * 100)}%`;
}
