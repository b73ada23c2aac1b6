// One bot's page in its tarvel: when it runs and what starts it, the prompt
// or skill it runs, and its recent runs.
import { useCallback, useEffect, useState } from 'react';
import { Link, useNavigate, useParams } from 'react-router';
import { AlertDialog, Badge, Button, EmptyState, Spinner, toast } from '@ground/kit/index.ts';
import { tarvelPath, withBuildLocation } from '@workspace/tarvel/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { BotEditDialog } from './BotEditDialog.tsx';
import { StartsWhen } from './BotsList.tsx';
import { gradeHealthLabel, gradeRunsLine, gradeScore } from './grade.ts';
import { botStatusLabel, failureKindLabel, isPaused, runStatusLabel } from './labels.ts';
import { useBotsService } from './service.ts';
import type { Bot, BotRun, BotsService } from './types.ts';
import { when } from './when.ts';
import './bots.css';

const RUNS_SHOWN = 10;
const messageOf = (error: unknown): string => (error instanceof Error && error.message ? error.message : 'Please try again.');

type Loaded = { status: 'loading' } | { status: 'missing' } | { status: 'failed' } | { status: 'ready'; bot: Bot };

export interface TarvelBotDetailRouteProps {
  service?: BotsService;
  now?: () => number;
}

export function TarvelBotDetailRoute({ service: given, now = Date.now }: TarvelBotDetailRouteProps = {}) {
  const service = useBotsService(given);
  const route = useTarvelRoute();
  const { triggerId = '' } = useParams();
  const navigate = useNavigate();
  const [loaded, setLoaded] = useState<Loaded>({ status: 'loading' });
  const [attempt, setAttempt] = useState(0);
  const [editing, setEditing] = useState(false);
  const [deleting, setDeleting] = useState(false);
  const tarvelId = route.tarvel.id;
  const base = tarvelPath(route.workspace, route.tarvel.routeName);

  useEffect(() => {
    let live = true;
    // A bot already shown stays while it is read again.
    const shown = (current: Loaded) => current.status === 'ready' && current.bot.id === triggerId;
    setLoaded((current) => (shown(current) ? current : { status: 'loading' }));
    service.loadBot(triggerId).then(
      // A bot of another tarvel is not shown here, whatever its id says.
      (bot) => live && setLoaded(bot && bot.tarvelId === tarvelId ? { status: 'ready', bot } : { status: 'missing' }),
      () => live && setLoaded((current) => (shown(current) ? current : { status: 'failed' })),
    );
    return () => {
      live = false;
    };
  }, [service, triggerId, tarvelId, attempt]);
  useEffect(() => service.watch(tarvelId, () => setAttempt((n) => n + 1)), [service, tarvelId]);

  if (loaded.status === 'loading') return <Spinner label="Loading" />;
  if (loaded.status === 'failed') {
    return (
      <section className="bots-detail">
        <p role="alert">Something went wrong</p>
        <Button variant="outline" size="sm" onClick={() => setAttempt((n) => n + 1)}>
          Try again
        </Button>
      </section>
    );
  }
  if (loaded.status === 'missing') {
    return (
      <section className="bots-detail">
        <EmptyState title="Bot not found" message="This bot is not in this Tarvel, or you no longer have access." />
      </section>
    );
  }

  const bot = loaded.bot;
  const set = (next: Bot) => setLoaded({ status: 'ready', bot: next });
  const paused = isPaused(bot.status);
  const next = paused ? null : when(bot.nextRunAt, now());
  const lastRanAt = bot.latestRun ? (bot.latestRun.completedAt ?? bot.latestRun.startedAt ?? bot.latestRun.scheduledFor) : null;
  const lastRan = when(lastRanAt, now());

  const togglePause = () =>
    service.setPaused(bot.id, !paused).then(set, (error: unknown) => toast.error(`Couldn't ${paused ? 'resume' : 'pause'} bot`, messageOf(error)));
  const remove = () =>
    service.remove(bot.id).then(
      () => {
        toast.success('Bot deleted');
        void navigate(withBuildLocation({ pathname: base, search: '', hash: '' }, { tab: 'build', sub: 'automation', detail: null }));
      },
      (error: unknown) => toast.error("Couldn't delete bot", messageOf(error)),
    );

  return (
    <article className="bots-detail" aria-labelledby="bot-name">
      <header>
        <h1 id="bot-name">{bot.name}</h1>
        <Badge variant={paused ? 'outline' : 'secondary'}>{botStatusLabel(bot.status)}</Badge>
        {bot.summary ? <p className="bots-summary">{bot.summary}</p> : null}
        {next ? <p className="bots-meta">{`Next run ${next}`}</p> : null}
        <p className="bots-meta">{lastRan ? `Last ran ${lastRan}` : "Hasn't run yet"}</p>
        <dl className="bots-facts">
          <div>
            <dt>Starts when</dt>
            <dd>
              <StartsWhen bot={bot} />
            </dd>
          </div>
        </dl>
        <div className="bots-row-actions">
          <Button variant="outline" size="sm" onClick={() => setEditing(true)}>
            Edit
          </Button>
          <Button variant="outline" size="sm" onClick={() => void togglePause()}>
            {paused ? 'Resume' : 'Pause'}
          </Button>
          {bot.viewerCanDelete ? (
            <Button variant="outline" size="sm" onClick={() => setDeleting(true)}>
              Delete
            </Button>
          ) : null}
        </div>
      </header>
      <BotSkill bot={bot} base={base} service={service} onMoved={set} />
      <RecentRuns service={service} triggerId={bot.id} now={now} version={bot.latestRun?.id ?? ''} />
      {editing ? <BotEditDialog bot={bot} service={service} onOpenChange={setEditing} onSaved={set} /> : null}
      {deleting ? (
        <AlertDialog
          open
          onOpenChange={setDeleting}
          title="Delete bot?"
          description={bot.name ? `“${bot.name}” will stop running and cannot be recovered.` : 'This bot will stop running and cannot be recovered.'}
          confirmLabel="Delete"
          destructive
          onConfirm={() => void remove()}
        />
      ) : null}
    </article>
  );
}

function BotSkill({ bot, base, service, onMoved }: { bot: Bot; base: string; service: BotsService; onMoved(bot: Bot): void }) {
  const [moving, setMoving] = useState(false);
  const skill = bot.skill;
  if (!skill) {
    const move = () => {
      setMoving(true);
      service
        .moveToSkill(bot.id)
        .then(
          ({ bot: moved, draftSkillMade }) => {
            onMoved(moved);
            toast.success(draftSkillMade ? 'Draft Skill made' : 'This bot runs a Skill now');
          },
          (error: unknown) => toast.error("Couldn't move this bot to a Skill", messageOf(error)),
        )
        .finally(() => setMoving(false));
    };
    return (
      <section aria-labelledby="bot-prompt-heading">
        <h2 id="bot-prompt-heading">Prompt</h2>
        {bot.actionPrompt ? <p className="bots-prompt">{bot.actionPrompt}</p> : null}
        <p>
          {bot.promptSkillName
            ? `Its prompt names ${bot.promptSkillName}. Run that Skill instead, so the steps live in one place your team can read, grade, and improve.`
            : 'This bot runs its own prompt. Make it a Skill, so the steps live in one place your team can read, grade, and improve. The bot waits, paused, until you publish the Skill.'}
        </p>
        <Button size="sm" disabled={moving} onClick={move}>
          Move to a Skill
        </Button>
      </section>
    );
  }
  const grade = skill.grade ?? null;
  const score = grade ? gradeScore(grade) : null;
  const title = skill.title ?? skill.skillId;
  return (
    <section aria-labelledby="bot-skill-heading">
      <h2 id="bot-skill-heading">{skill.viewerCanOpen ? 'The Skill it runs' : "A Skill you can't open"}</h2>
      {skill.viewerCanOpen ? <Link to={`${base}/artifacts/${encodeURIComponent(skill.skillId)}`}>{title}</Link> : <p>{title}</p>}
      {grade && (grade.runCount > 0 || grade.excludedRuns > 0) ? (
        <p className="bots-meta">
          <span>{gradeHealthLabel(grade)}</span>
          <span>{gradeRunsLine(grade)}</span>
          {score ? <span>{score}</span> : null}
        </p>
      ) : (
        <p className="bots-meta">No graded runs yet.</p>
      )}
    </section>
  );
}

type Runs = { status: 'loading' } | { status: 'failed' } | { status: 'ready'; runs: BotRun[] };

function RecentRuns({ service, triggerId, now, version }: { service: BotsService; triggerId: string; now: () => number; version: string }) {
  const [runs, setRuns] = useState<Runs>({ status: 'loading' });
  const [attempt, setAttempt] = useState(0);
  const load = useCallback(() => setAttempt((n) => n + 1), []);
  useEffect(() => {
    let live = true;
    setRuns({ status: 'loading' });
    service.loadRuns(triggerId, RUNS_SHOWN).then(
      (list) => live && setRuns({ status: 'ready', runs: list }),
      () => live && setRuns({ status: 'failed' }),
    );
    return () => {
      live = false;
    };
  }, [service, triggerId, attempt, version]);

  return (
    <section aria-labelledby="bot-runs-heading">
      <h2 id="bot-runs-heading">Recent runs</h2>
      {runs.status === 'loading' ? <Spinner label="Loading" /> : null}
      {runs.status === 'failed' ? (
        <div role="alert">
          <p>Could not load runs.</p>
          <Button variant="outline" size="sm" onClick={load}>
            Try again
          </Button>
        </div>
      ) : null}
      {runs.status === 'ready' && runs.runs.length === 0 ? <p className="bots-empty">Not run yet.</p> : null}
      {runs.status === 'ready' && runs.runs.length > 0 ? (
        <ul className="bots-runs" aria-label="Recent runs">
          {runs.runs.map((run) => {
            const failure = failureKindLabel(run.failureKind);
            const at = when(run.completedAt ?? run.startedAt ?? run.scheduledFor, now());
            return (
              <li key={run.id} data-run-id={run.id} className="bots-row">
                <div className="bots-row-head">
                  <span>{runStatusLabel(run.status)}</span>
                  {failure ? <Badge variant="destructive">{failure}</Badge> : null}
                  {at ? <span className="bots-meta">{at}</span> : null}
                </div>
                {run.failureMessage ? <p className="bots-summary">{run.failureMessage}</p> : null}
                {run.toolCalls.length === 0 ? (
                  <p className="bots-meta">No tool calls.</p>
                ) : (
                  <ul aria-label="Tool calls" className="bots-meta">
                    {run.toolCalls.map((call) => (
                      <li key={call.id}>{call.toolName}</li>
                    ))}
                  </ul>
                )}
              </li>
            );
          })}
        </ul>
      ) : null}
    </section>
  );
}
