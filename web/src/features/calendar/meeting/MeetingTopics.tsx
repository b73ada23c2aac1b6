// The meeting's topics above its chat: the current one with its typed
// title, the archived ones, the tracking switch, and the minimized row.
import { formatDistanceStrict } from 'date-fns';
import { useEffect, useMemo, useRef, useState } from 'react';
import { MessageContent, type Content } from '@features/conversation/message-content/index.ts';
import { isSummarizing, notesState, topicView, typingSteps, type MeetingTopic } from './topics.ts';

export interface MeetingTopicsProps {
  topics: readonly MeetingTopic[];
  // Topics present at the first display: shown without animation.
  initialIds: ReadonlySet<string> | null;
  tracking: boolean;
  onToggleTracking(): void;
}

const prefersReducedMotion = () => typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;

function useNow(ms = 30_000): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), ms);
    return () => clearInterval(timer);
  }, [ms]);
  return now;
}

const since = (iso: string | null, now: number) => {
  const t = iso ? Date.parse(iso) : NaN;
  return Number.isNaN(t) ? '' : formatDistanceStrict(t, Math.max(now, t));
};

// The title as shown: typed out when the current topic is new or renamed.
function TypedTitle({ topic, animate }: { topic: MeetingTopic; animate: boolean }) {
  const [shown, setShown] = useState(animate ? '' : topic.title);
  const shownRef = useRef(shown);
  shownRef.current = shown;
  const lastTopic = useRef(topic.id);
  useEffect(() => {
    const sameTopic = lastTopic.current === topic.id;
    lastTopic.current = topic.id;
    if (!animate || topic.endedAt !== null || prefersReducedMotion()) {
      setShown(topic.title);
      return undefined;
    }
    const steps = typingSteps(sameTopic ? shownRef.current : '', topic.title);
    if (!sameTopic) setShown('');
    let timer: ReturnType<typeof setTimeout> | undefined;
    const run = (i: number) => {
      const step = steps[i];
      if (!step) return;
      timer = setTimeout(() => {
        setShown(step.text);
        run(i + 1);
      }, step.after);
    };
    run(0);
    return () => clearTimeout(timer);
  }, [topic.id, topic.title, topic.endedAt, animate]);
  return (
    <h4 className="meeting-topic__title" aria-label={topic.title}>
      <span aria-hidden="true">{shown}</span>
      {shown !== topic.title ? <span className="meeting-topic__caret" aria-hidden="true" /> : null}
    </h4>
  );
}

function Notes({ topic }: { topic: MeetingTopic }) {
  const state = notesState(topic);
  if (state.kind === 'line') return <p className="meeting-topic__notes-line">{state.text}</p>;
  const content = topic.notes as Content;
  return (
    <div className="meeting-topic__notes">
      <MessageContent format={typeof content === 'string' ? 'markdown' : 'runs'} content={content} />
    </div>
  );
}

export function MeetingTopics({ topics, initialIds, tracking, onToggleTracking }: MeetingTopicsProps) {
  const [expanded, setExpanded] = useState(true);
  const [openId, setOpenId] = useState<string | null>(null);
  const [seen, setSeen] = useState<ReadonlySet<string>>(() => new Set());
  const now = useNow();
  const view = useMemo(() => topicView(topics), [topics]);
  const count = (view.current ? 1 : 0) + view.archived.length;
  const unread = (t: MeetingTopic) => !seen.has(t.id) && !isSummarizing(t);
  const anyUnread = view.archived.some(unread);
  const fresh = (t: MeetingTopic) => initialIds !== null && !initialIds.has(t.id);
  const toggle = (
    <button
      type="button"
      role="switch"
      aria-checked={tracking}
      aria-label="Toggle topic tracking"
      title="Turn topic tracking on or off"
      className="meeting-topics__switch"
      onClick={onToggleTracking}
    />
  );

  if (!expanded) {
    return (
      <section className="meeting-topics meeting-topics--minimized" aria-label="Topics">
        <button type="button" className="meeting-topics__expand" aria-label="Expand topics" onClick={() => setExpanded(true)}>
          <span>{view.current?.title ?? (tracking ? 'Listening…' : 'Topics off')}</span>
          {anyUnread ? <span className="meeting-topics__dot" data-unread="true" /> : null}
        </button>
      </section>
    );
  }
  return (
    <section className="meeting-topics" aria-label="Topics">
      <header className="meeting-topics__header">
        <h3>
          Topics{tracking && count > 0 ? <span className="meeting-topics__count">{count}</span> : null}
        </h3>
        {toggle}
        <button type="button" className="meeting-topics__minimize" onClick={() => setExpanded(false)}>
          Minimize topics
        </button>
      </header>
      {!tracking ? (
        <p className="meeting-topics__paused">Topic tracking is paused for this meeting.</p>
      ) : (
        <div className="meeting-topics__list">
          {view.current ? (
            <article className="meeting-topic meeting-topic--current" data-topic-id={view.current.id}>
              <TypedTitle topic={view.current} animate={fresh(view.current)} />
              {view.current.endedAt !== null ? (
                <>
                  <p className="meeting-topic__meta">Call ended</p>
                  <Notes topic={view.current} />
                </>
              ) : view.current.forming ? (
                <p className="meeting-topic__meta">next topic forming…</p>
              ) : (
                <p className="meeting-topic__meta">{'Current topic · ' + since(view.current.startedAt, now)}</p>
              )}
            </article>
          ) : (
            <div className="meeting-topic meeting-topic--listening">
              <p>Listening…</p>
              <p>I'll name the first topic once it takes shape.</p>
            </div>
          )}
          <ul className="meeting-topics__archived">
            {view.archived.map((t) => {
              const open = openId === t.id;
              return (
                <li key={t.id} className={fresh(t) ? 'meeting-topic meeting-topic--arrived' : 'meeting-topic'} data-topic-id={t.id}>
                  <button
                    type="button"
                    aria-expanded={open}
                    onClick={() => {
                      setOpenId(open ? null : t.id);
                      setSeen((s) => new Set(s).add(t.id));
                    }}
                  >
                    <span className="meeting-topic__title">{t.title}</span>
                    <span className="meeting-topic__meta">{since(t.endedAt ?? t.startedAt, now)}</span>
                    {unread(t) ? <span className="meeting-topics__dot" data-unread="true" /> : null}
                  </button>
                  {open ? <Notes topic={t} /> : null}
                </li>
              );
            })}
          </ul>
        </div>
      )}
    </section>
  );
}
