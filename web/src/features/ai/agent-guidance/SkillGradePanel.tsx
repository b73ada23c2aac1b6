// A skill's grade: its health, the runs it was graded on, its axes, its runs
// by day, the prompt that improves it, and the grade of its current draft.
import { useState } from 'react';
import { Link } from 'react-router';
import { Button, Checkbox, Spinner, toast } from '@ground/kit/index.ts';
import {
  LEFT_OUT_NOTE,
  axisGroups,
  changeText,
  faintBar,
  healthLabel,
  improvementHint,
  improvePrompt,
  outcomeLabel,
  percent,
  runCountLine,
  runsByDay,
  scoreText,
  showsOverallScore,
  toolCounts,
  versionLine,
  type AxisRow,
} from './grades.ts';
import type { GradeWithTitle } from './service.ts';
import { copyText, useGuidanceService, useRead } from './use-guidance.ts';
import './guidance.css';

export interface SkillGradePanelProps {
  skillId: string;
  // The tarvel's own path, for its runs' sessions and its bots.
  tarvelPath: string;
  // An admin of the tarvel may make the skill run on its own.
  canAutomate?: boolean;
  now?: () => number;
}

export function SkillGradePanel({ skillId, tarvelPath, canAutomate = false, now = Date.now }: SkillGradePanelProps) {
  const service = useGuidanceService();
  const [grade, reload] = useRead(() => service.grade(skillId), [service, skillId]);
  const [draft, setDraft] = useState<GradeWithTitle | null>(null);
  const [replay, setReplay] = useState(true);
  const [grading, setGrading] = useState(false);
  if (grade.status === 'loading') return <Spinner label="Loading the grade" />;
  if (grade.status === 'failed')
    return (
      <section className="guidance-section" role="alert">
        <p>{`Couldn’t load this Skill’s grade. ${grade.message}`}</p>
        <Button variant="outline" onClick={reload}>
          Try again
        </Button>
      </section>
    );
  if (grade.value === null) return <p className="guidance-muted">This Skill has no grade yet.</p>;
  const published = grade.value;
  const gradeDraft = () => {
    setGrading(true);
    service
      .gradeDraft(skillId, replay)
      .then(
        (result) => {
          // A draft graded against an older published version says nothing about this one.
          if (result.publishedVersionId !== null && result.publishedVersionId !== published.skillVersionId) {
            setDraft(null);
            reload();
          } else setDraft(result);
        },
        (error: unknown) => toast.error(error instanceof Error ? error.message : 'Couldn’t grade the draft'),
      )
      .finally(() => setGrading(false));
  };
  return (
    <div className="guidance">
      <GradeView grade={published} tarvelPath={tarvelPath} now={now()} />
      <div className="guidance-row">
        <Checkbox checked={replay} onCheckedChange={setReplay} label="Replay recent runs" />
        <span>Replay recent runs</span>
        <Button variant="outline" disabled={grading} onClick={gradeDraft}>
          Grade the draft
        </Button>
        {canAutomate ? <Link to={`${tarvelPath}/triggers/new?skill=${encodeURIComponent(skillId)}`}>Make it run on its own</Link> : null}
      </div>
      {draft ? (
        <section aria-label="Draft grade" className="guidance-section">
          <ScoreChange from={published.score} to={draft.score} />
          <GradeView grade={draft} tarvelPath={tarvelPath} now={now()} />
        </section>
      ) : null}
    </div>
  );
}

function GradeView({ grade, tarvelPath, now }: { grade: GradeWithTitle; tarvelPath: string; now: number }) {
  const health = healthLabel(grade);
  const axes = axisGroups(grade.axes);
  const hint = improvementHint(grade.weakestAxes);
  const tools = toolCounts(grade.runs);
  const copyPrompt = () =>
    copyText(improvePrompt(grade.skillTitle, grade.skillId)).then(
      () => toast.success('Prompt copied', 'Paste it into your AI.'),
      () => toast.error("Couldn't copy the prompt"),
    );
  return (
    <article className="guidance-section" aria-label={`Grade of ${grade.skillTitle}`}>
      <div className="guidance-row">
        <h3>{grade.skillTitle}</h3>
        <span className="guidance-muted">{versionLine(grade)}</span>
      </div>
      <p className="guidance-row">
        <span className={health.tone === 'caution' ? 'guidance-caution' : undefined} data-tone={health.tone}>
          {health.text}
        </span>
        <span className="guidance-muted" aria-label="Runs graded">
          {runCountLine(grade)}
        </span>
      </p>
      {showsOverallScore(grade) ? (
        <p aria-label="Overall score" className="guidance-score">
          {scoreText(grade.score)}
        </p>
      ) : null}
      {health.tone === 'caution' ? (
        <div className="guidance-problem">
          <p>
            <strong>Needs improvement</strong>
            {hint ? ` · ${hint}` : null}
          </p>
          <div>
            <Button size="sm" onClick={() => void copyPrompt()}>
              Copy prompt
            </Button>
          </div>
        </div>
      ) : null}
      <Axes title="How it's written" rows={axes.written} />
      <Axes title="How its runs go" rows={axes.run} />
      {grade.runs.length > 0 ? (
        <section className="guidance-section" aria-label="Runs">
          {runsByDay(grade.runs, now).map((day) => (
            <div key={day.label}>
              <h4>{day.label}</h4>
              <ul>
                {day.runs.map((run) => (
                  <li key={run.id} className="guidance-row">
                    {run.trigger ? <span>{run.trigger}</span> : null}
                    <span>{outcomeLabel(run)}</span>
                    {run.excluded ? <span className="guidance-muted">{LEFT_OUT_NOTE}</span> : <span className="guidance-muted">{scoreText(run.score)}</span>}
                    {run.problem ? <span className="guidance-muted">{run.problem}</span> : null}
                    {run.ranAt ? <time dateTime={run.ranAt}>{new Date(run.ranAt).toLocaleTimeString([], { hour: 'numeric', minute: '2-digit' })}</time> : null}
                    {run.workstreamId ? <Link to={`${tarvelPath}/${encodeURIComponent(run.workstreamId)}`}>Open session</Link> : null}
                  </li>
                ))}
              </ul>
            </div>
          ))}
          {tools.length > 0 ? <p className="guidance-muted">{tools.map((t) => `${t.tool} ${t.count}`).join(' · ')}</p> : null}
        </section>
      ) : null}
    </article>
  );
}

// How far the draft moved the score from the published version's.
function ScoreChange({ from, to }: { from: number | null; to: number | null }) {
  const a = percent(from);
  const b = percent(to);
  if (a === null || b === null) return null;
  return (
    <p className="guidance-muted" aria-label="Change from the published version">
      {changeText(b - a)}
    </p>
  );
}

function Axes({ title, rows }: { title: string; rows: AxisRow[] }) {
  if (rows.length === 0) return null;
  return (
    <section aria-label={title}>
      <h4>{title}</h4>
      <ul>
        {rows.map((row) => (
          <li key={row.axis} className="guidance-axis">
            <span>{row.label}</span>
            <span className="guidance-bar" data-faint={faintBar(row.score)} style={{ width: `${percent(row.score) ?? 0}%` }} />
            <span>{scoreText(row.score)}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
