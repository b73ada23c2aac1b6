// The Activity page's day: the week strip and month grid, the day's AI
// sessions, human activity, calendar events and tasks, and its summary.
import { useEffect, useMemo, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Button, EmptyState, Spinner } from '@ground/kit/index.ts';
import { useAiActivity } from './context.ts';
import { createDaySummaryRequester, dayStateLabel, monthGrid, readDay, todayIn, weekStrip, writeDay, type SummaryState } from './day.ts';
import type { WorkstreamDay } from './services.ts';

export interface DayViewProps {
  tarvelId: string;
  workstreamPath: (id: string) => string;
}

const label = (day: string, options: Intl.DateTimeFormatOptions) => new Date(day + 'T12:00:00Z').toLocaleDateString(undefined, { timeZone: 'UTC', ...options });

export function DayView({ tarvelId, workstreamPath }: DayViewProps) {
  const env = useAiActivity();
  const location = useLocation();
  const navigate = useNavigate();
  const wanted = readDay(new URLSearchParams(location.search).get('day'));
  const [answer, setAnswer] = useState<{ key: string; day: WorkstreamDay | null; error: boolean } | null>(null);
  const [summary, setSummary] = useState<Record<string, SummaryState>>({});
  const [showMonth, setShowMonth] = useState(false);
  const key = tarvelId + ' ' + (wanted ?? '');

  useEffect(() => {
    let live = true;
    env.services.day(tarvelId, wanted).then(
      (day) => live && setAnswer({ key, day, error: false }),
      () => live && setAnswer({ key, day: null, error: true }),
    );
    return () => {
      live = false;
    };
  }, [env.services, tarvelId, wanted, key]);

  const requester = useMemo(
    () =>
      createDaySummaryRequester(
        {
          request: (date, retry) => env.services.requestDaySummary(tarvelId, date, retry),
          poll: async (date) => {
            const day = await env.services.day(tarvelId, date);
            if (!day) throw new Error('No answer');
            return day;
          },
        },
        (date, state) => setSummary((all) => ({ ...all, [date]: state })),
        env.clock,
      ),
    [env.services, env.clock, tarvelId],
  );
  useEffect(() => () => requester.dispose(), [requester]);

  if (!answer || answer.key !== key) return <Spinner label="Loading the day" />;
  const day = answer.day;
  if (!day) return <EmptyState title="Couldn't load this day" message="Something went wrong. Refresh the page or try again." />;

  const today = day.isToday ? day.date : todayIn(day.timezone, Date.now());
  const choose = (date: string) => navigate({ pathname: location.pathname, search: writeDay(location.search, date, today), hash: location.hash });
  const state: SummaryState = summary[day.date] ?? { status: day.summaryStatus as SummaryState['status'], text: day.summaryText ?? null, error: day.summaryError ?? null };
  const pending = state.status === 'QUEUED' || state.status === 'RUNNING';
  const days = showMonth ? monthGrid(day.date) : weekStrip(day.date);

  return (
    <section className="ai-activity-day" aria-label="Day">
      <header className="ai-activity-day__header">
        <h2>{label(day.date, { weekday: 'long', month: 'long', day: 'numeric', year: 'numeric' })}</h2>
        <Button variant="ghost" size="sm" aria-pressed={showMonth} onClick={() => setShowMonth((v) => !v)}>
          {showMonth ? 'Week' : 'Month'}
        </Button>
      </header>
      <div className={showMonth ? 'ai-activity-day__month' : 'ai-activity-day__week'} role="group" aria-label={showMonth ? 'Month' : 'Week'}>
        {days.map((d) => (
          <button key={d} type="button" aria-current={d === day.date ? 'date' : undefined} onClick={() => choose(d)} data-day={d}>
            {showMonth ? Number(d.slice(8)) : label(d, { weekday: 'short', day: 'numeric' })}
          </button>
        ))}
      </div>
      <section className="ai-activity-day__summary" aria-label="Summary">
        <h3>Summary</h3>
        {state.status === 'READY' ? <p>{state.text}</p> : null}
        {state.status === 'NOT_ELIGIBLE' ? <p>Nothing to summarise on this day.</p> : null}
        {pending ? <Spinner label="Preparing the summary" /> : null}
        {state.status === 'FAILED' ? <p role="alert">{state.error || 'The summary could not be prepared. Try again.'}</p> : null}
        {state.status === 'NOT_REQUESTED' || state.status === 'FAILED' ? (
          <Button variant="outline" size="sm" onClick={() => void requester.request(day.date, state.status)}>
            {state.status === 'FAILED' ? 'Try again' : 'Summarize this day'}
          </Button>
        ) : null}
      </section>
      <section aria-label="AI sessions">
        <h3>AI sessions ({day.itemCount})</h3>
        <ul>
          {day.workstreams.map((w) => (
            <li key={w.id}>
              <a
                href={workstreamPath(w.id)}
                onClick={(event) => {
                  event.preventDefault();
                  navigate(workstreamPath(w.id));
                }}
              >
                {w.name}
              </a>{' '}
              <span>{dayStateLabel(w.isOpen, w.status)}</span>
            </li>
          ))}
        </ul>
      </section>
      {day.humanActivity.length > 0 ? (
        <section aria-label="Human activity">
          <h3>Human activity</h3>
          <ul>
            {day.humanActivity.map((a, i) => (
              <li key={i}>
                {a.verb} {a.objectKind} {a.title ?? ''} {a.count > 1 ? `×${a.count}` : ''}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {day.calendarEvents.length > 0 ? (
        <section aria-label="Calendar events">
          <h3>Calendar events</h3>
          <ul>
            {day.calendarEvents.map((e) => (
              <li key={e.id}>{e.title}</li>
            ))}
          </ul>
        </section>
      ) : null}
      {day.tasks.length > 0 ? (
        <section aria-label="Tasks">
          <h3>Tasks</h3>
          <ul>
            {day.tasks.map((t) => (
              <li key={t.id}>{t.title}</li>
            ))}
          </ul>
        </section>
      ) : null}
    </section>
  );
}
