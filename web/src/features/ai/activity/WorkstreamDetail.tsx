// One AI session: its name and goal, the pinned blocks, the merged feed with
// its kind filter, and moving it to another tarvel.
import { useEffect, useMemo, useRef, useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { useForegroundReadTracker } from '@workspace/signals/index.ts';
import { Alert, Button, DropdownMenu, EmptyState, InlineEditableTitle, Input, Spinner, TextArea, toast, type MenuEntry } from '@ground/kit/index.ts';
import { useAiActivity } from './context.ts';
import { detailFeed, FEED_KIND_LABELS, reconcileKindSelection, togglePinned, type FeedEntry, type FeedItem, type FeedKind, type OpenQuestion, type PinnedKind } from './feed.ts';
import { useWorkstreamDetail } from './hooks.ts';
import { AgentChat, Instructions, RetroCard, SessionRecords, TouchedItems } from './DetailSections.tsx';
import { MoveDialog } from './MoveDialog.tsx';
import type { AiActivityServices, WorkstreamDetail } from './services.ts';
import { delegationError, delegationLine, mergeLine, relativeTime, safeHref, updateLabel, type DelegationLike, type UpdatePayloadLike } from './update-labels.ts';

export interface WorkstreamDetailProps {
  id: string;
  workspace: string;
}

type Payload = Record<string, unknown> & { __typename?: string };

export function FeedRow({ item, now }: { item: FeedItem; now: number }) {
  const p = (item.payload ?? {}) as Payload;
  const kind = item.kind as FeedKind;
  let line: React.ReactNode = null;
  let extra: React.ReactNode = null;
  switch (kind) {
    case 'CREATION':
      line = (item.name as string | undefined) ?? '';
      extra = item.goal ? <p className="ai-activity-feed__detail">{item.goal as string}</p> : null;
      break;
    case 'CHECKPOINT':
      line = (p.message as string | undefined) ?? '';
      break;
    case 'QUESTION':
      line = ((item.question as OpenQuestion | undefined)?.question ?? (p.question as string | undefined)) || '';
      break;
    case 'RESEARCH':
      line = (p.query as string | undefined) ?? '';
      extra = (
        <>
          {p.answer ? <p className="ai-activity-feed__detail">{p.answer as string}</p> : null}
          {Array.isArray(p.sources) && p.sources.length > 0 ? (
            <ul className="ai-activity-feed__sources">
              {(p.sources as { title?: string | null; url?: string | null }[]).map((s, i) => {
                const href = safeHref(s.url);
                const title = s.title || s.url || '';
                return <li key={i}>{href ? <a href={href} target="_blank" rel="noreferrer noopener">{title}</a> : title}</li>;
              })}
            </ul>
          ) : null}
        </>
      );
      break;
    case 'CREATION_RESEARCH':
      line = (p.summary as string | undefined) ?? '';
      if (p.truncated) extra = <p className="ai-activity-feed__detail">Research did not complete in time - partial results below.</p>;
      break;
    case 'UPDATE':
      line = updateLabel(p as UpdatePayloadLike);
      break;
    case 'LEARNING':
      line = (item.insight as string | undefined) ?? '';
      break;
    case 'MERGE_SIGNAL': {
      const git = (p.git ?? null) as { baseBranch?: string | null; prNumber?: number | null; prUrl?: string | null } | null;
      const href = safeHref(git?.prUrl);
      line = href ? <a href={href} target="_blank" rel="noreferrer noopener">{mergeLine(git)}</a> : mergeLine(git);
      break;
    }
    case 'DELEGATION': {
      line = delegationLine(p as DelegationLike);
      const error = delegationError(p as DelegationLike);
      extra = error ? <p className="ai-activity-feed__error">{error}</p> : null;
      break;
    }
  }
  return (
    <li className="ai-activity-feed__item" data-kind={item.kind} data-id={item.id}>
      <span className="ai-activity-feed__kind">{FEED_KIND_LABELS[kind] ?? item.kind}</span>
      <span className="ai-activity-feed__line">{line}</span>
      <time className="ai-activity-feed__time" dateTime={item.createdAt}>
        {relativeTime(item.createdAt, now)}
      </time>
      {extra}
    </li>
  );
}

function Entry({ entry, now }: { entry: FeedEntry; now: number }) {
  if (entry.kind === 'item') return <FeedRow item={entry.item} now={now} />;
  return (
    <li className="ai-activity-feed__group" aria-label="Exact grouped updates">
      <ul>
        {entry.items.map((item) => (
          <FeedRow key={item.id} item={item} now={now} />
        ))}
      </ul>
    </li>
  );
}

function PinnedBlock({ title, kind, onUnpin, children }: { title: string; kind: PinnedKind; onUnpin(kind: PinnedKind): void; children: React.ReactNode }) {
  return (
    <section className="ai-activity-pinned" data-pinned={kind} aria-label={title}>
      <header>
        <h3>{title}</h3>
        <Button variant="ghost" size="xs" onClick={() => onUnpin(kind)}>
          Unpin
        </Button>
      </header>
      {children}
    </section>
  );
}

// Where this AI session came from and the ones started from it.
function Lineage({ w, base }: { w: WorkstreamDetail; base: string }) {
  const from = w.forkedFromWorkstream;
  const forks = w.forkedWorkstreams ?? [];
  if (!from && forks.length === 0) return null;
  const link = (s: { id: string; name?: string | null }) => <Link to={`${base}/${encodeURIComponent(s.id)}`}>{s.name || 'AI session'}</Link>;
  return (
    <section className="ai-activity-lineage" aria-label="Lineage">
      {from ? <p>Forked from {link(from)}</p> : null}
      {forks.length > 0 ? (
        <p>
          Forks:{' '}
          {forks.map((f, i) => (
            <span key={f.id} data-open={f.isOpen === true}>
              {i > 0 ? ', ' : null}
              {link(f)}
            </span>
          ))}
        </p>
      ) : null}
    </section>
  );
}

// An open question answered from the detail: a suggested answer in one
// click, or words of the person's own.
function AnswerForm({ question, services, onAnswered }: { question: OpenQuestion; services: AiActivityServices; onAnswered(): void }) {
  const [text, setText] = useState('');
  const [sending, setSending] = useState(false);
  const send = (answer: string) => {
    const answerText = answer.trim();
    if (answerText === '' || sending) return;
    setSending(true);
    services
      .answerQuestion(question.id, answerText)
      .then(() => {
        setText('');
        onAnswered();
      }, (error: unknown) => toast.error(error instanceof Error ? error.message : String(error)))
      .finally(() => setSending(false));
  };
  return (
    <form
      className="ai-activity-answer"
      onSubmit={(event) => {
        event.preventDefault();
        send(text);
      }}
    >
      {(question.suggestedAnswers ?? []).map((answer) => (
        <Button key={answer} type="button" variant="outline" size="xs" disabled={sending} onClick={() => send(answer)}>
          {answer}
        </Button>
      ))}
      <Input aria-label="Your answer" value={text} onChange={(event) => setText(event.target.value)} />
      <Button type="submit" size="xs" disabled={sending || text.trim() === ''}>
        Answer
      </Button>
    </form>
  );
}

export function WorkstreamDetail({ id, workspace }: WorkstreamDetailProps) {
  const env = useAiActivity();
  const navigate = useNavigate();
  const detail = useWorkstreamDetail(id);
  const w = detail.value;
  const [showCheckpoints, setShowCheckpoints] = useState(false);
  const [kinds, setKinds] = useState<Set<string> | null>(null);
  const [unpinned, setUnpinned] = useState<string[] | null>(null);
  const [moveOpen, setMoveOpen] = useState(false);
  const [editingGoal, setEditingGoal] = useState<string | null>(null);
  const knownKinds = useRef<string[]>([]);

  const items = useMemo(() => [...((w?.activityFeedItems.nodes ?? []) as unknown as FeedItem[]), ...((w?.checkpointFeedItems.nodes ?? []) as unknown as FeedItem[])], [w]);
  const unpinnedKinds = unpinned ?? [...(w?.feedPreferences?.unpinnedPinnedKinds ?? [])];
  const feed = detailFeed({
    items,
    openQuestions: (w?.openQuestions ?? []) as OpenQuestion[],
    creationResearch: w?.creationResearch ?? null,
    unpinnedPinnedKinds: unpinnedKinds,
    showCheckpoints,
    kinds,
  });
  const available = feed.availableKinds.join(' ');
  useEffect(() => {
    const now = available === '' ? [] : available.split(' ');
    setKinds((selected) => reconcileKindSelection(selected, knownKinds.current, now));
    knownKinds.current = now;
  }, [available]);
  // Once the service has the list, its copy is the one shown.
  useEffect(() => setUnpinned(null), [w?.feedPreferences?.unpinnedPinnedKinds]);

  const newest = items.reduce<FeedItem | null>((a, b) => (a === null || Date.parse(b.createdAt) > Date.parse(a.createdAt) ? b : a), null);
  useForegroundReadTracker({
    trackingKey: 'workstream:' + id,
    enabled: w !== null,
    candidate: newest ? newest.createdAt : null,
    compare: (a, b) => Date.parse(a) - Date.parse(b),
    commit: () => env.services.markRead(id),
  });

  if (detail.loading && !w) return <Spinner label="Loading AI session" />;
  if (!w) {
    if (detail.error) {
      return (
        <EmptyState
          title="Loading failed"
          action={
            <Button variant="outline" onClick={detail.reload}>
              Retry loading activity
            </Button>
          }
        />
      );
    }
    return <EmptyState title="AI session not found" />;
  }

  const writeUnpinned = (next: string[]) => {
    const before = unpinnedKinds;
    setUnpinned(next);
    env.services.setUnpinned(id, next).then(detail.reload, (error: unknown) => {
      setUnpinned(before);
      toast.error(error instanceof Error ? error.message : String(error));
    });
  };
  const unpin = (kind: PinnedKind) => writeUnpinned(togglePinned(unpinnedKinds, kind, false));
  const restore = () => writeUnpinned([]);

  const kindEntries: MenuEntry[] = [
    { kind: 'item', id: 'all', label: 'All types', onSelect: () => setKinds(null) },
    { kind: 'item', id: 'none', label: 'No types', onSelect: () => setKinds(new Set()) },
    { kind: 'separator', id: 's' },
    ...feed.availableKinds.map<MenuEntry>((k) => ({
      kind: 'check',
      id: k,
      label: FEED_KIND_LABELS[k as FeedKind] ?? k,
      checked: kinds === null || kinds.has(k),
      onSelect: () =>
        setKinds((selected) => {
          const next = new Set(selected ?? feed.availableKinds);
          if (next.has(k)) next.delete(k);
          else next.add(k);
          return next;
        }),
    })),
  ];
  const readOnly = w.viewerCanReuse === false;
  const destinations = (w.localFolderBindingContext?.accessibleTarvels ?? [])
    .filter((t) => t.id !== w.tarvel?.id)
    .map((t) => ({ id: t.id, name: t.displayName || t.name }));
  const now = Date.now();
  const research = feed.pinned.creationResearch;
  const conflicts = w.creationResearch?.conflicts ?? [];
  const base = w.tarvel ? `/${workspace}/tarvels/${encodeURIComponent(w.tarvel.routeName ?? w.tarvel.name)}` : `/${workspace}`;
  const researchText =
    research && 'payload' in research ? ((research.payload as Payload | null)?.summary as string | undefined) : ((w.creationResearch?.advisement?.summary as string | null | undefined) ?? undefined);

  return (
    <article className="ai-activity-detail" aria-label={w.name ?? 'AI session'}>
      <header className="ai-activity-detail__header">
        {readOnly ? (
          <h2>{w.name}</h2>
        ) : (
          <InlineEditableTitle
            as="h2"
            label="AI session name"
            value={w.name ?? ''}
            onSave={async (name) => {
              try {
                await env.services.rename(id, name);
                detail.reload();
              } catch (error) {
                toast.error('Couldn’t rename this AI task');
                throw error;
              }
            }}
          />
        )}
        <div className="ai-activity-detail__actions">
          {readOnly ? null : (
            <Button variant="outline" size="sm" onClick={() => setMoveOpen(true)} disabled={destinations.length === 0}>
              Move…
            </Button>
          )}
        </div>
      </header>
      <section className="ai-activity-detail__goal" aria-label="Goal">
        {editingGoal !== null ? (
          <form
            onSubmit={(event) => {
              event.preventDefault();
              env.services.setGoal(id, editingGoal).then(
                () => {
                  setEditingGoal(null);
                  detail.reload();
                },
                (error: unknown) => toast.error(error instanceof Error ? error.message : String(error)),
              );
            }}
          >
            <TextArea aria-label="Goal" value={editingGoal} onChange={(event) => setEditingGoal(event.target.value)} />
            <Button type="submit" size="sm">
              Save
            </Button>
            <Button type="button" variant="ghost" size="sm" onClick={() => setEditingGoal(null)}>
              Cancel
            </Button>
          </form>
        ) : (
          <>
            <p>{w.goal}</p>
            {readOnly ? null : (
              <Button variant="ghost" size="xs" onClick={() => setEditingGoal(w.goal ?? '')}>
                Edit goal
              </Button>
            )}
          </>
        )}
      </section>
      <Lineage w={w} base={base} />
      {research ? (
        <PinnedBlock title="Creation research" kind="CREATION_RESEARCH" onUnpin={unpin}>
          <p>{researchText}</p>
          {conflicts.length > 0 ? (
            <ul className="ai-activity-conflicts" aria-label="May clash with">
              {conflicts.map((c) => (
                <li key={c.workstream.id}>
                  <Link to={`${base}/${encodeURIComponent(c.workstream.id)}`}>{c.workstream.name || 'AI session'}</Link>
                  {c.isCreatedByOtherUser ? <span> · started by someone else</span> : null}
                  {c.reason ? <span> · {c.reason}</span> : null}
                </li>
              ))}
            </ul>
          ) : null}
        </PinnedBlock>
      ) : null}
      {feed.pinned.openQuestions.length > 0 ? (
        <PinnedBlock title="Open questions" kind="OPEN_QUESTIONS" onUnpin={unpin}>
          <ul>
            {feed.pinned.openQuestions.map((q) => (
              <li key={q.id} data-question={q.id}>
                <p>{q.question}</p>
                {readOnly ? null : <AnswerForm question={q} services={env.services} onAnswered={detail.reload} />}
              </li>
            ))}
          </ul>
        </PinnedBlock>
      ) : null}
      {unpinnedKinds.length > 0 ? (
        <Button variant="ghost" size="xs" onClick={restore}>
          Restore pinned
        </Button>
      ) : null}
      <div className="ai-activity-feed__bar">
        <DropdownMenu
          label="Filter activity by type"
          entries={kindEntries}
          trigger={
            <Button variant="outline" size="sm">
              Filter activity by type
            </Button>
          }
        />
        {!showCheckpoints && feed.checkpointCount > 0 ? (
          <Button variant="ghost" size="sm" onClick={() => setShowCheckpoints(true)}>
            Show checkpoints ({feed.checkpointCount})
          </Button>
        ) : null}
      </div>
      <ol className="ai-activity-feed" aria-label="Activity">
        {feed.entries.map((entry) => (
          <Entry key={entry.kind === 'item' ? entry.item.id : 'g:' + entry.items[0].id} entry={entry} now={now} />
        ))}
      </ol>
      {detail.error ? <Alert variant="destructive">Loading failed</Alert> : null}
      <RetroCard
        w={w}
        onGenerate={
          readOnly
            ? undefined
            : () =>
                env.services.generateRetro(id).then(detail.reload, (error: unknown) => toast.error(error instanceof Error ? error.message : String(error)))
        }
      />
      <Instructions
        w={w}
        readOnly={readOnly}
        services={env.services}
        onSaved={detail.reload}
        onConverted={({ documentId, tarvelSlug }) => navigate(`/${workspace}/tarvels/${tarvelSlug}/artifacts/${documentId}`)}
      />
      <AgentChat w={w} readOnly={readOnly} services={env.services} onChanged={detail.reload} />
      <SessionRecords w={w} services={env.services} />
      <TouchedItems w={w} />
      <MoveDialog
        open={moveOpen}
        onOpenChange={setMoveOpen}
        services={env.services}
        request={{ workstreamId: id, expectedTarvelId: w.tarvel?.id ?? '', expectedTarvelRevision: w.tarvelRevision ?? null }}
        destinations={destinations}
        onMoved={({ slug, name }) => {
          setMoveOpen(false);
          toast.success(`Moved AI session to ${name}`);
          navigate(`/${workspace}/tarvels/${slug}/${id}`, { replace: true });
        }}
      />
    </article>
  );
}
