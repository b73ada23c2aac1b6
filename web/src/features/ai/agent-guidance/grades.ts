// A skill's grade as the page reads it: its health, how many runs it was
// graded on, its axes, its runs by day and the prompt that improves it.
import { format } from 'date-fns';

export const GRADE_THRESHOLDS = { minRuns: 5, raiseBelow: 0.55, acceptedRaiseBelow: 0.5, clearAbove: 0.7, writtenCouldBeClearer: 0.7 } as const;

export type AxisKind = 'written' | 'run';

export const AXES: readonly { axis: string; kind: AxisKind; label: string; weakness: string }[] = [
  { axis: 'purpose', kind: 'written', label: 'Purpose', weakness: "it doesn't say what it's for or when it's done" },
  { axis: 'steps', kind: 'written', label: 'Steps', weakness: 'its steps are vague or out of order' },
  { axis: 'inputs', kind: 'written', label: 'Inputs', weakness: "it doesn't name what it reads" },
  { axis: 'output', kind: 'written', label: 'Output', weakness: "it doesn't say where results go" },
  { axis: 'boundaries', kind: 'written', label: 'Boundaries', weakness: "it doesn't say what never to do" },
  { axis: 'examples', kind: 'written', label: 'Examples', weakness: 'it has no worked example' },
  { axis: 'focus', kind: 'written', label: 'Focus', weakness: 'it does more than one job' },
  { axis: 'finished', kind: 'run', label: 'Finished', weakness: 'its runs often fail or stop' },
  { axis: 'followed', kind: 'run', label: 'Followed', weakness: 'its runs skip or change what it says' },
  { axis: 'accepted', kind: 'run', label: 'Accepted', weakness: 'its drafts are often edited or rejected' },
  { axis: 'needed_help', kind: 'run', label: 'Needed help', weakness: 'its runs keep asking what it should answer' },
  { axis: 'clean', kind: 'run', label: 'Clean', weakness: "its runs' tool calls often fail" },
  { axis: 'cost', kind: 'run', label: 'Cost', weakness: 'its runs cost more than usual' },
];

const AXIS_BY_NAME = new Map(AXES.map((a) => [a.axis, a]));

export interface GradeAxis {
  axis: string;
  kind: string;
  score: number | null;
}

export interface GradeRun {
  id: string;
  workstreamId: string | null;
  trigger: string | null;
  outcome: string | null;
  excluded: boolean;
  problem: string | null;
  score: number | null;
  ranAt: string | null;
  tools: readonly string[];
}

export interface Grade {
  skillId: string;
  skillVersionId: string | null;
  version: number | null;
  draft: boolean;
  score: number | null;
  writtenScore: number | null;
  health: string;
  needsImprovement: boolean;
  runCount: number;
  excludedRuns: number;
  axes: readonly GradeAxis[];
  weakestAxes: readonly string[];
  runs: readonly GradeRun[];
}

export interface HealthLabel {
  text: string;
  tone: 'caution' | 'good' | 'quiet';
}

export function healthLabel(grade: Pick<Grade, 'health' | 'needsImprovement' | 'runCount'>): HealthLabel {
  if (grade.needsImprovement || grade.health === 'needs_improvement') return { text: 'Needs improvement', tone: 'caution' };
  if (grade.health === 'healthy') return { text: 'Healthy', tone: 'good' };
  if (grade.runCount === 0) return { text: 'Not run yet', tone: 'quiet' };
  return { text: 'Not enough runs yet', tone: 'quiet' };
}

export function runCountLine(grade: Pick<Grade, 'runCount' | 'excludedRuns'>): string {
  const left = grade.excludedRuns > 0 ? `, ${grade.excludedRuns} left out` : '';
  if (grade.runCount === 0) return 'Not run yet' + left;
  if (grade.runCount < GRADE_THRESHOLDS.minRuns) return `${grade.runCount} of ${GRADE_THRESHOLDS.minRuns} runs needed${left}`;
  return `${grade.runCount} graded${left}`;
}

export const showsOverallScore = (grade: Pick<Grade, 'health'>) => grade.health !== 'not_enough_runs';

// A score as a whole percentage; null reads "–".
export function percent(score: number | null | undefined): number | null {
  if (score === null || score === undefined || !Number.isFinite(score)) return null;
  return Math.round(Math.min(1, Math.max(0, score)) * 100);
}

export const scoreText = (score: number | null | undefined) => {
  const p = percent(score);
  return p === null ? '–' : String(p);
};

export const faintBar = (score: number | null | undefined) => {
  const p = percent(score);
  return p !== null && p < 60;
};

export function changeText(delta: number): string {
  const n = Math.round(delta);
  return n > 0 ? `+${n}` : String(n);
}

export interface AxisRow {
  axis: string;
  label: string;
  score: number | null;
}

// Written axes, then run axes, each in the table's order; unknown axes are not shown.
export function axisGroups(axes: readonly GradeAxis[]): { written: AxisRow[]; run: AxisRow[] } {
  const score = new Map(axes.map((a) => [a.axis, a.score]));
  const rows = (kind: AxisKind) => AXES.filter((a) => a.kind === kind && score.has(a.axis)).map((a) => ({ axis: a.axis, label: a.label, score: score.get(a.axis) ?? null }));
  return { written: rows('written'), run: rows('run') };
}

export function improvementHint(weakestAxes: readonly string[]): string | null {
  for (const axis of weakestAxes) {
    const known = AXIS_BY_NAME.get(axis);
    if (known) return known.weakness;
  }
  return null;
}

export function needsImprovementNotice(skill: string, weakestAxes: readonly string[]): string {
  const hint = improvementHint(weakestAxes);
  return hint === null ? `${skill} needs improvement` : `${skill} needs improvement · ${hint}`;
}

export function improvePrompt(title: string, skillId: string): string {
  return (
    `Improve the Tarvels Skill "${title}" (${skillId}). Run /tarvels-improve on it: read its grades with ` +
    `\`tarvels skills grade --skill ${skillId} --json\`, fix the weakest axes, check the draft with ` +
    `\`tarvels skills grade --skill ${skillId} --draft --replay --json\`, then publish.`
  );
}

export function versionLine(grade: Pick<Grade, 'draft' | 'version'>): string {
  if (grade.draft && grade.version !== null) return `Version ${grade.version}`;
  return grade.version !== null ? `Latest published (v${grade.version})` : 'Latest published';
}

const OUTCOMES: Readonly<Record<string, string>> = {
  done: 'Finished',
  quiet: 'Finished with nothing to do',
  needs_decision: 'Stopped for a decision',
  failed: 'Failed',
  stopped: 'Stopped',
};

export function outcomeLabel(run: Pick<GradeRun, 'outcome' | 'excluded'>): string {
  if (run.excluded) return 'Left out';
  return run.outcome && Object.hasOwn(OUTCOMES, run.outcome) ? OUTCOMES[run.outcome] : 'Ran';
}

export const LEFT_OUT_NOTE = 'Left out of the grade: a Tarvels error may have stopped it.';

export interface RunDay {
  label: string;
  runs: GradeRun[];
}

// Newest first, one group a local day; runs without a readable time last.
export function runsByDay(runs: readonly GradeRun[], now: number): RunDay[] {
  const at = (r: GradeRun) => (r.ranAt ? Date.parse(r.ranAt) : NaN);
  const sorted = [...runs].sort((a, b) => {
    const x = at(a);
    const y = at(b);
    if (Number.isNaN(x) || Number.isNaN(y)) return Number.isNaN(x) ? (Number.isNaN(y) ? 0 : 1) : -1;
    return y - x;
  });
  const today = new Date(now);
  const yesterday = new Date(now);
  yesterday.setDate(yesterday.getDate() - 1);
  const dayKey = (d: Date) => format(d, 'yyyy-MM-dd');
  const days: RunDay[] = [];
  for (const run of sorted) {
    const ms = at(run);
    let label: string;
    if (Number.isNaN(ms)) label = 'Earlier';
    else {
      const key = dayKey(new Date(ms));
      label = key === dayKey(today) ? 'Today' : key === dayKey(yesterday) ? 'Yesterday' : format(new Date(ms), 'EEE, MMM d');
    }
    const last = days[days.length - 1];
    if (last && last.label === label) last.runs.push(run);
    else days.push({ label, runs: [run] });
  }
  return days;
}

// How often each tool was used across the runs: most used first, then by name.
export function toolCounts(runs: readonly GradeRun[]): { tool: string; count: number }[] {
  const counts = new Map<string, number>();
  for (const run of runs) for (const tool of run.tools) counts.set(tool, (counts.get(tool) ?? 0) + 1);
  return [...counts].map(([tool, count]) => ({ tool, count })).sort((a, b) => b.count - a.count || (a.tool < b.tool ? -1 : a.tool > b.tool ? 1 : 0));
}

// Skills list: how much a skill was used lately.
export function usageLine(weekUses: number, twoWeekUses: number): string {
  if (weekUses > 0) return `${weekUses} ${weekUses === 1 ? 'use' : 'uses'} this week`;
  if (twoWeekUses > 0) return `${twoWeekUses} ${twoWeekUses === 1 ? 'use' : 'uses'} in 2 weeks`;
  return 'Not used lately';
}
