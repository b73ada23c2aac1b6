// The detail's cards below its feed: the retro, the recorded sessions and the
// files and items the session touched.
import { useEffect, useRef, useState } from 'react';
import { Button, Input, TextArea, toast } from '@ground/kit/index.ts';
import { repositoryFileHref } from './links.ts';
import { cleanupLine, freshnessOf, legacySummaryTitle, MISSING_RETRO_TEXT, normaliseSummary, publishedTitle, retroTitle } from './retro.ts';
import { runtimeLabel } from './runtimes.ts';
import { EVENTS_UNAVAILABLE, FAILED_AGENT_MESSAGE, FAILED_TRANSCRIPT, type AiActivityServices, type WorkstreamDetail } from './services.ts';
import { agentRole, eventGroup, withOlderEvents, type SessionEvent } from './sessions.ts';
import { safeHref } from './update-labels.ts';

export function RetroCard({ w, onGenerate }: { w: WorkstreamDetail; onGenerate?: () => void }) {
  const state = w.retroState;
  const current = state?.current;
  const cleanup = cleanupLine(state);
  let title: string;
  let body: string | null;
  if (current && freshnessOf(state) !== 'MISSING') {
    title = retroTitle(state);
    body = current.content ?? null;
  } else if (w.retro?.content) {
    title = publishedTitle(w.retro.publishedAt);
    body = w.retro.content;
  } else if (w.summaryDocument?.content) {
    title = legacySummaryTitle(w.summaryDocument.updatedAt);
    body = normaliseSummary(w.summaryDocument.content, w.summaryDocument.title);
  } else {
    title = retroTitle(null);
    body = MISSING_RETRO_TEXT;
  }
  return (
    <section className="ai-activity-card" aria-label="Retro">
      <header>
        <h3>{title}</h3>
        {onGenerate ? (
          <Button variant="ghost" size="xs" onClick={onGenerate}>
            Generate retro
          </Button>
        ) : null}
      </header>
      {state?.warning ? <p>{state.warning}</p> : null}
      {cleanup ? <p>{cleanup}</p> : null}
      {/* Markdown from the service is shown as text. */}
      {body ? <pre className="ai-activity-card__text">{body}</pre> : null}
    </section>
  );
}

export function SessionRecords({ w, services }: { w: WorkstreamDetail; services: AiActivityServices }) {
  const records = w.sessionRecords ?? [];
  if (records.length === 0) return null;
  return (
    <section className="ai-activity-card" aria-label="Recorded sessions">
      <h3>Recorded sessions</h3>
      <ul>
        {records.map((r) => (
          <SessionRecord key={r.id} record={r} services={services} />
        ))}
      </ul>
    </section>
  );
}

type RecordValue = NonNullable<WorkstreamDetail['sessionRecords']>[number];

function SessionRecord({ record: r, services }: { record: RecordValue; services: AiActivityServices }) {
  // The detail brings the newest page; older ones are added as they are reached.
  const [older, setOlder] = useState<{ nodes: SessionEvent[]; hasPreviousPage: boolean; startCursor: string | null } | null>(null);
  const [open, setOpen] = useState(false);
  const [eventsError, setEventsError] = useState(false);
  const [loading, setLoading] = useState(false);
  const [downloading, setDownloading] = useState(false);
  const href = safeHref(r.rawTranscriptDownloadUrl);
  const groups = new Map<string, number>();
  for (const e of r.events.nodes) groups.set(eventGroup(e), (groups.get(eventGroup(e)) ?? 0) + 1);
  const newest = r.events.nodes as readonly SessionEvent[];
  const shown = withOlderEvents(newest, older?.nodes ?? []);
  const hasOlder = older ? older.hasPreviousPage : r.events.pageInfo.hasPreviousPage === true;
  const cursor = older ? older.startCursor : r.events.pageInfo.startCursor;
  const loadOlder = () => {
    if (loading || !hasOlder) return;
    setLoading(true);
    services
      .sessionEvents(r.id, cursor ?? null)
      .then(
        (page) => {
          setEventsError(false);
          setOlder((before) => ({ nodes: withOlderEvents(before?.nodes ?? [], page.nodes), hasPreviousPage: page.hasPreviousPage, startCursor: page.startCursor }));
        },
        () => setEventsError(true),
      )
      .finally(() => setLoading(false));
  };
  const sentinel = useReachedOnce(open && hasOlder && !loading && !eventsError, loadOlder);
  return (
    <li data-record={r.id}>
      <span>{r.runtimeLabel ?? runtimeLabel(r.runtime) ?? 'AI session'}</span> {r.model ? <span>{r.model}</span> : null}{' '}
      <span>{[...groups].map(([group, count]) => `${group} ${count}`).join(' · ')}</span>{' '}
      {href ? (
        <Button
          variant="ghost"
          size="xs"
          disabled={downloading}
          onClick={() => {
            setDownloading(true);
            services
              .downloadTranscript(r.id, href)
              .catch((error: unknown) => toast.error(error instanceof Error && error.message ? error.message : FAILED_TRANSCRIPT))
              .finally(() => setDownloading(false));
          }}
        >
          Download transcript
        </Button>
      ) : r.rawTranscriptDownloadUrl ? (
        <span>{r.rawTranscriptDownloadUrl}</span>
      ) : null}
      <Button variant="ghost" size="xs" aria-expanded={open} onClick={() => setOpen(!open)}>
        {open ? 'Hide events' : 'Show events'}
      </Button>
      {open ? (
        <>
          {hasOlder ? (
            <span ref={sentinel}>
              <Button variant="ghost" size="xs" disabled={loading} onClick={loadOlder}>
                Load older events
              </Button>
            </span>
          ) : null}
          <ol className="ai-activity-events" aria-label="Session events">
            {shown.map((e) => (
              <li key={e.id} data-seq={e.seq} data-group={eventGroup(e)}>
                {e.summary || e.kind}
              </li>
            ))}
          </ol>
        </>
      ) : null}
      {eventsError ? <p role="alert">{EVENTS_UNAVAILABLE}</p> : null}
    </li>
  );
}

// Calls `reached` when the element scrolls into view while `armed`; where
// the browser has no intersection observer the element is a plain button.
function useReachedOnce(armed: boolean, reached: () => void): (element: HTMLElement | null) => void {
  const [element, setElement] = useState<HTMLElement | null>(null);
  const latest = useRef(reached);
  latest.current = reached;
  useEffect(() => {
    if (!armed || !element || typeof IntersectionObserver === 'undefined') return undefined;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((e) => e.isIntersecting)) latest.current();
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, [armed, element]);
  return setElement;
}

export function TouchedItems({ w }: { w: WorkstreamDetail }) {
  const items = w.touchedItems ?? [];
  if (items.length === 0) return null;
  const git = w.gitScope;
  return (
    <section className="ai-activity-card" aria-label="Touched">
      <h3>Touched</h3>
      <ul>
        {items.map((item) => {
          const file = item.repositoryPath ? repositoryFileHref(git?.remoteUrl, git?.headSha, git?.branch, item.repositoryPath) : null;
          const external = safeHref(item.target?.externalUrl);
          const href = file ?? external;
          const label = item.title || item.repositoryPath || item.target?.snapshotLabel || item.kind;
          return (
            <li key={item.id}>
              {href ? (
                <a href={href} target="_blank" rel="noreferrer noopener">
                  {label}
                </a>
              ) : (
                label
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}

export function Instructions({ w, readOnly, services, onSaved, onConverted }: {
  w: WorkstreamDetail;
  readOnly: boolean;
  services: AiActivityServices;
  onSaved(): void;
  onConverted(path: { documentId: string; tarvelSlug: string }): void;
}) {
  const [draft, setDraft] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const plan = w.planContent ?? '';
  const fail = (error: unknown) => toast.error(error instanceof Error ? error.message : String(error));
  return (
    <section className="ai-activity-card" aria-label="Instructions">
      <header>
        <h3>Instructions</h3>
        {readOnly || draft !== null ? null : (
          <span>
            <Button variant="ghost" size="xs" onClick={() => setDraft(plan)}>
              Edit instructions
            </Button>
            {plan.trim() !== '' ? (
              <Button
                variant="ghost"
                size="xs"
                disabled={busy}
                onClick={() => {
                  setBusy(true);
                  services
                    .createDocument({ workstreamId: w.id, title: w.name ?? 'Plan', content: plan, requestId: crypto.randomUUID() })
                    .then(onConverted, fail)
                    .finally(() => setBusy(false));
                }}
              >
                Convert to doc
              </Button>
            ) : null}
          </span>
        )}
      </header>
      {draft !== null ? (
        <form
          onSubmit={(event) => {
            event.preventDefault();
            services.setInstructions(w.id, draft).then(() => {
              setDraft(null);
              onSaved();
            }, fail);
          }}
        >
          <TextArea aria-label="Instructions" value={draft} onChange={(event) => setDraft(event.target.value)} />
          <Button type="submit" size="sm">
            Save
          </Button>
          <Button type="button" variant="ghost" size="sm" onClick={() => setDraft(null)}>
            Cancel
          </Button>
        </form>
      ) : plan !== '' ? (
        <pre className="ai-activity-card__text">{plan}</pre>
      ) : null}
    </section>
  );
}

export function AgentChat({ w, readOnly, services, onChanged }: { w: WorkstreamDetail; readOnly: boolean; services: AiActivityServices; onChanged(): void }) {
  const [text, setText] = useState('');
  const [sending, setSending] = useState(false);
  const messages = w.agentMessages ?? [];
  const fail = () => toast.error(FAILED_AGENT_MESSAGE);
  return (
    <section className="ai-activity-card" aria-label="AI session agent">
      <header>
        <h3>AI session agent</h3>
        {readOnly || messages.length === 0 ? null : (
          <Button variant="ghost" size="xs" onClick={() => services.clearAgentMessages(w.id).then(onChanged, fail)}>
            Clear
          </Button>
        )}
      </header>
      <ul className="ai-activity-chat">
        {messages.map((m) => (
          <li key={m.id} data-role={agentRole(m.role)}>
            {m.content}
          </li>
        ))}
      </ul>
      {readOnly ? null : (
        <form
          onSubmit={(event) => {
            event.preventDefault();
            const content = text.trim();
            if (content === '' || sending) return;
            setSending(true);
            services
              .sendAgentMessage(w.id, content)
              .then(() => {
                setText('');
                onChanged();
              }, fail)
              .finally(() => setSending(false));
          }}
        >
          <Input aria-label="Message the AI session agent" value={text} onChange={(event) => setText(event.target.value)} />
          <Button type="submit" size="sm" disabled={sending || text.trim() === ''}>
            Send
          </Button>
        </form>
      )}
    </section>
  );
}
