// A task's page inside its tarvel: the form with its checks and conflicts,
// owner, tags, moving to another work group, and "Send to…".
import { useCallback, useEffect, useRef, useState } from 'react';
import { Link, useNavigate, useParams } from 'react-router';
import { localFoldersOf, useCodingFoldersState } from '@features/ai/coding-folders/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { Badge, Button, DropdownMenu, Input, Select, TextArea, toast, type MenuEntry } from '@ground/kit/index.ts';
import { aiStateLine } from './ai.ts';
import { CommitQueue } from './commit-queue.ts';
import { checkDraft, draftAfterSave, draftOf, newReference, staleConflict, TEXTS, type DraftErrors, type PropertyDraft, type ReferenceDraft, type TaskDraft } from './draft.ts';
import { taskPrompt, workingFolder } from './send.ts';
import { SendToMenu } from './SendToMenu.tsx';
import { useTasksService, type TaskListInfo, type WorkGroup } from './services.ts';
import { discussionText, metadataRows, ownerLabel, TASK_TEXTS, TOGGLED_TAGS, toggledTags, webLink } from './task-page.ts';
import type { PropertyType, TaskWriteAnswer, TodoItem, TodoStatus } from './types.ts';

type Load = { state: 'loading' } | { state: 'missing' } | { state: 'ready'; item: TodoItem; workGroups: WorkGroup[] };

interface Conflict {
  code: string;
  message: string;
  latest: TodoItem | null;
}

const STATUS_OPTIONS: { value: TodoStatus; label: string }[] = [
  { value: 'pending', label: 'To do' },
  { value: 'in_progress', label: 'In progress' },
  { value: 'blocked', label: 'Blocked' },
  { value: 'completed', label: 'Completed' },
];
const PROPERTY_TYPES: PropertyType[] = ['text', 'number', 'boolean', 'date', 'url', 'json'];
// The picker's value for nobody (a picker item cannot have an empty value).
const UNASSIGNED = '-';
const NO_ERRORS: DraftErrors = { propertyNames: {}, propertyValues: {}, references: {} };

export function TarvelTaskRoute() {
  const { todoItemId = '' } = useParams();
  return <TaskPage key={todoItemId} todoItemId={todoItemId} />;
}

function TaskPage({ todoItemId }: { todoItemId: string }) {
  const route = useTarvelRoute();
  const folders = useCodingFoldersState();
  const service = useTasksService();
  const navigate = useNavigate();
  const base = `/${route.workspace}/tarvels/${route.tarvel.routeName}`;
  const [load, setLoad] = useState<Load>({ state: 'loading' });
  const [list, setList] = useState<TaskListInfo | null>(null);
  const [draft, setDraft] = useState<TaskDraft | null>(null);
  const [errors, setErrors] = useState<DraftErrors>(NO_ERRORS);
  const [conflict, setConflict] = useState<Conflict | null>(null);
  const [saving, setSaving] = useState(false);
  // The task went from its list while the page was open; the draft stays.
  const [vanished, setVanished] = useState(false);
  // The version the form was made from; every write is made against it.
  const version = useRef(0);
  const titles = useRef(new CommitQueue());
  const alive = useRef(true);
  useEffect(() => () => void (alive.current = false), []);

  const item = load.state === 'ready' ? load.item : null;

  const take = useCallback((next: TodoItem, workGroups?: WorkGroup[]) => {
    version.current = next.version;
    setLoad((was) => ({ state: 'ready', item: next, workGroups: workGroups ?? (was.state === 'ready' ? was.workGroups : []) }));
  }, []);

  const fetchTask = useCallback(async () => {
    try {
      const answer = await service.loadTask(todoItemId, route.tarvel.id);
      if (!alive.current) return null;
      return answer;
    } catch {
      return null;
    }
  }, [service, todoItemId, route.tarvel.id]);

  useEffect(() => {
    void fetchTask().then(async (answer) => {
      if (!alive.current) return;
      if (!answer?.item) return setLoad({ state: 'missing' });
      take(answer.item, answer.workGroups);
      setDraft(draftOf(answer.item));
      setList(await service.loadTaskList(answer.item.todoListId).catch(() => null));
    });
  }, [fetchTask, service, take]);

  // Coming back to the window: a task that changed meanwhile is stale.
  useEffect(() => {
    const onFocus = () =>
      void fetchTask().then((answer) => {
        if (answer && !answer.item) return setVanished(true);
        const stale = staleConflict(version.current, answer?.item ?? null);
        if (stale && answer?.item) setConflict({ ...stale, latest: answer.item });
      });
    window.addEventListener('focus', onFocus);
    return () => window.removeEventListener('focus', onFocus);
  }, [fetchTask]);

  if (load.state === 'loading' || (load.state === 'ready' && !draft)) return <p className="task-page__state">Loading…</p>;
  if (load.state === 'missing' || !item || !draft)
    return (
      <div className="task-page task-page--missing" role="alert">
        <h2>{TASK_TEXTS.missingTitle}</h2>
        <p>{TASK_TEXTS.missingBody}</p>
        <Link to={base}>{TASK_TEXTS.backToMemory}</Link>
      </div>
    );

  const viewerId = route.userId || null;
  const set = (change: Partial<TaskDraft>) => setDraft((d) => (d ? { ...d, ...change } : d));

  // A write's answer: the task, or the conflict kept beside the draft.
  const answered = (answer: TaskWriteAnswer): TodoItem | null => {
    if (!alive.current) return null;
    if (answer.item) {
      take(answer.item);
      return answer.item;
    }
    setConflict({ code: answer.conflict.code, message: answer.conflict.message ?? TASK_TEXTS.conflictTitle, latest: answer.conflict.currentItem });
    return null;
  };

  function commitTitle() {
    const title = draft!.title.trim();
    if (title === '' || title === item!.title) return;
    void titles.current
      .run(async () => {
        const saved = answered(await service.updateItem(item!.id, { expectedVersion: version.current, title }));
        if (saved) setDraft((d) => (d ? { ...d, title: d.title.trim() === title ? saved.title : d.title } : d));
      })
      .catch(() => toast.error(TASK_TEXTS.renameFailed));
  }

  async function save() {
    setSaving(true);
    try {
      // The title's own commits land first, so the save is made against them.
      await titles.current.idle();
      const sent = draft!;
      const check = checkDraft(sent, item!, version.current);
      if (!check.ok) {
        setErrors(check.errors);
        return;
      }
      setErrors(NO_ERRORS);
      const saved = answered(await service.updateItem(item!.id, check.input));
      if (saved) setDraft((current) => (current ? draftAfterSave(sent, current, saved) : current));
    } catch {
      toast.error(TASK_TEXTS.saveFailed);
    } finally {
      if (alive.current) setSaving(false);
    }
  }

  function reloadLatest() {
    void fetchTask().then((answer) => {
      const latest = answer?.item ?? conflict?.latest ?? null;
      if (!latest) return setLoad({ state: 'missing' });
      take(latest);
      setDraft(draftOf(latest));
      setErrors(NO_ERRORS);
      setConflict(null);
    });
  }

  async function quick(work: () => Promise<TaskWriteAnswer>, failure: string, adopt: (saved: TodoItem) => Partial<TaskDraft> = () => ({})) {
    try {
      const saved = answered(await work());
      if (saved) set(adopt(saved));
    } catch {
      toast.error(failure);
    }
  }

  const toggleDone = () =>
    quick(
      () => service.updateItem(item.id, { expectedVersion: version.current, status: item.completed ? 'pending' : 'completed' }),
      TASK_TEXTS.updateFailed,
      (saved) => ({ status: saved.status }),
    );
  const toggleTag = (tag: string) => quick(() => service.updateItem(item.id, { expectedVersion: version.current, tags: toggledTags(item.tags, tag) }), TASK_TEXTS.tagsFailed);
  const claim = () => quick(() => service.claimItem(item.id, version.current), TASK_TEXTS.claimFailed, (s) => ({ assigneeUserId: draftOf(s).assigneeUserId }));
  const release = () => quick(() => service.releaseItem(item.id, version.current), TASK_TEXTS.releaseFailed, () => ({ assigneeUserId: null }));

  async function moveTo(group: WorkGroup) {
    try {
      const saved = answered(await service.moveItem(item!.id, { sectionId: null, itemIndex: 0, expectedVersion: version.current, todoListId: group.todoListId }));
      if (saved) {
        toast.success(`Moved to ${group.name}`);
        setList(await service.loadTaskList(saved.todoListId).catch(() => null));
      }
    } catch {
      toast.error(TASK_TEXTS.moveFailed);
    }
  }

  const workGroups = load.workGroups;
  const currentGroup = workGroups.find((g) => g.todoListId === item.todoListId) ?? null;
  const moveEntries: MenuEntry[] = [...workGroups]
    .sort((a, b) => a.position - b.position)
    .map((g) => ({ kind: 'item', id: g.id, label: g.name, disabled: g.todoListId === item.todoListId || !g.todoListId, onSelect: () => void moveTo(g) }));
  const ai = aiStateLine(item, viewerId);
  const prompt = taskPrompt(item, { id: route.tarvel.id, name: route.tarvel.name });
  // This computer's own folders for the tarvel come first; the service's
  // record of them stands in until the controller has listed them.
  const onThisComputer = folders ? localFoldersOf(folders.roots, route.tarvel.id) : [];
  const folder = workingFolder(onThisComputer.length > 0 ? onThisComputer : route.tarvel.localFolders);
  const listTitle = list?.title ?? item.listTitle ?? '';
  const users = list?.assignableUsers ?? [];
  const ownerIsAgent = item.assigneeActor?.kind === 'agent';

  return (
    <article className="task-page" data-task-id={item.id}>
      <nav aria-label={TASK_TEXTS.breadcrumbs} className="task-page__crumbs">
        <Link to={base}>{route.tarvel.name}</Link> › <Link to={`${base}/types/todolist#${encodeURIComponent(item.todoListId)}`}>{listTitle}</Link> › <span>{item.title}</span>
      </nav>
      {vanished && (
        <p role="alert" className="task-page__vanished">
          {TASK_TEXTS.vanished}
        </p>
      )}
      {conflict && (
        <div role="alert" className="task-page__conflict" data-code={conflict.code}>
          <strong>{conflict.code === 'STALE_TODO_ITEM' ? conflict.message : TASK_TEXTS.conflictTitle}</strong>
          <Button size="sm" variant="outline" onClick={reloadLatest}>
            {TASK_TEXTS.reload}
          </Button>
        </div>
      )}
      <header className="task-page__header">
        <input type="checkbox" checked={item.completed} aria-label={item.completed ? 'Reopen' : 'Complete'} onChange={() => void toggleDone()} />
        <Input
          aria-label="Title"
          className="task-page__title"
          value={draft.title}
          aria-invalid={errors.title ? true : undefined}
          onChange={(e) => set({ title: e.target.value })}
          onBlur={commitTitle}
          onKeyDown={(e) => e.key === 'Enter' && commitTitle()}
        />
        {list && <DiscussionButton list={list} listTitle={listTitle} onOpen={(root) => void navigate(`${base}/threads/${encodeURIComponent(root)}`)} />}
      </header>
      {errors.title && <p className="task-page__error">{errors.title}</p>}
      {ai && (
        <p className="task-page__ai" data-tone={ai.tone}>
          {ai.workstreamId ? <Link to={`${base}/${encodeURIComponent(ai.workstreamId)}`}>{ai.text}</Link> : ai.text}
          {ai.opensQuestion && item.aiQuestion && <span className="task-page__question"> — {item.aiQuestion.text}</span>}
        </p>
      )}
      <div className="task-page__actions">
        {prompt && <SendToMenu item={item} prompt={prompt} folder={folder} service={service} onItem={(next) => take(next)} />}
        <DropdownMenu label={TASK_TEXTS.move} entries={moveEntries} trigger={<Button variant="outline" size="sm">{TASK_TEXTS.move}</Button>} />
        <Link to={`${base}/types/todolist#${encodeURIComponent(item.todoListId)}`}>{TASK_TEXTS.showInMemory}</Link>
      </div>
      <dl className="task-page__fields">
        <dt>Status</dt>
        <dd>
          <Select label="Status" value={draft.status} onValueChange={(v) => set({ status: v as TodoStatus })} options={STATUS_OPTIONS} />
        </dd>
        <dt>Owner</dt>
        <dd>
          {ownerIsAgent ? (
            <span>{ownerLabel(item, viewerId)}</span>
          ) : (
            <Select
              label="Owner"
              value={draft.assigneeUserId ?? UNASSIGNED}
              onValueChange={(v) => set({ assigneeUserId: v === UNASSIGNED ? null : v })}
              options={[{ value: UNASSIGNED, label: TASK_TEXTS.unassigned }, ...users.map((u) => ({ value: u.id, label: u.id === viewerId ? 'You' : (u.displayName ?? u.id) }))]}
            />
          )}
          {item.assigneeActor?.userId === viewerId && viewerId ? (
            <Button size="xs" variant="ghost" onClick={() => void release()}>
              Release
            </Button>
          ) : (
            <Button size="xs" variant="ghost" onClick={() => void claim()}>
              Claim
            </Button>
          )}
        </dd>
        <dt>Due</dt>
        <dd>
          <Input type="date" aria-label="Due" placeholder={TASK_TEXTS.noDue} value={draft.dueAt?.slice(0, 10) ?? ''} onChange={(e) => set({ dueAt: e.target.value ? new Date(e.target.value + 'T00:00:00').toISOString() : null })} />
          {!draft.dueAt && <small>{TASK_TEXTS.noDue}</small>}
        </dd>
        <dt>Deferred until</dt>
        <dd>
          <Input type="datetime-local" aria-label="Deferred until" value={draft.deferredUntil ? localInput(draft.deferredUntil) : ''} onChange={(e) => set({ deferredUntil: e.target.value ? new Date(e.target.value).toISOString() : null })} />
          {!draft.deferredUntil && <small>{TASK_TEXTS.notDeferred}</small>}
        </dd>
        <dt>Group</dt>
        <dd>{currentGroup?.name ?? listTitle}</dd>
        <dt>Tags</dt>
        <dd>
          {TOGGLED_TAGS.map(([tag, label]) => (
            <Button key={tag} size="xs" variant={item.tags.includes(tag) ? 'secondary' : 'ghost'} aria-pressed={item.tags.includes(tag)} onClick={() => void toggleTag(tag)}>
              {label}
            </Button>
          ))}
          {item.tags
            .filter((t) => !TOGGLED_TAGS.some(([tag]) => tag === t))
            .map((t) => (
              <Badge key={t} variant="outline">
                {t}
              </Badge>
            ))}
        </dd>
        {metadataRows(item.metadata).map(([label, value]) => (
          <div key={label} className="task-page__meta">
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
      <section className="task-page__notes">
        <h3>Notes</h3>
        <TextArea aria-label="Notes" placeholder={TASK_TEXTS.noNotes} value={draft.description} onChange={(e) => set({ description: e.target.value })} />
      </section>
      <section className="task-page__result">
        <h3>Result</h3>
        <TextArea aria-label="Result" placeholder={TASK_TEXTS.noResult} value={draft.completionNote} onChange={(e) => set({ completionNote: e.target.value })} />
      </section>
      <Properties draft={draft} errors={errors} onChange={(customProperties) => set({ customProperties })} />
      <References draft={draft} item={item} errors={errors} onChange={(references) => set({ references })} />
      <footer className="task-page__footer">
        <Button onClick={() => void save()} disabled={saving}>
          Save
        </Button>
      </footer>
    </article>
  );
}

function localInput(iso: string): string {
  const d = new Date(iso);
  if (Number.isNaN(d.getTime())) return '';
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:${pad(d.getMinutes())}`;
}

function Properties({ draft, errors, onChange }: { draft: TaskDraft; errors: DraftErrors; onChange(next: PropertyDraft[]): void }) {
  const props = draft.customProperties;
  const update = (i: number, change: Partial<PropertyDraft>) => onChange(props.map((p, j) => (j === i ? { ...p, ...change } : p)));
  return (
    <section aria-label="Properties">
      <h3>Properties</h3>
      {props.length === 0 && <p>{TASK_TEXTS.noProperties}</p>}
      <ul className="task-page__properties">
        {props.map((p, i) => (
          <li key={i} data-property={i}>
            <Input aria-label={`Property ${i + 1} name`} value={p.key} onChange={(e) => update(i, { key: e.target.value })} />
            <Select label={`Property ${i + 1} type`} value={p.type} onValueChange={(v) => update(i, { type: v as PropertyType })} options={PROPERTY_TYPES.map((t) => ({ value: t, label: t }))} />
            <Input aria-label={`Property ${i + 1} value`} value={p.value} onChange={(e) => update(i, { value: e.target.value })} />
            <Button size="xs" variant="ghost" onClick={() => onChange(props.filter((_, j) => j !== i))}>
              Remove
            </Button>
            {errors.propertyNames[i] && <small className="task-page__error">{errors.propertyNames[i]}</small>}
            {errors.propertyValues[i] && <small className="task-page__error">{errors.propertyValues[i]}</small>}
          </li>
        ))}
      </ul>
      <Button size="sm" variant="ghost" onClick={() => onChange([...props, { key: '', type: 'text', value: '' }])}>
        Add property
      </Button>
    </section>
  );
}

const ROLE_OPTIONS = [
  { value: 'source', label: 'Source' },
  { value: 'result', label: 'Result' },
];
const KIND_OPTIONS: { value: ReferenceDraft['kind']; label: string }[] = [
  { value: 'external_url', label: 'Link' },
  { value: 'artifact', label: 'Item' },
  { value: 'tarvel_thread', label: 'Thread' },
  { value: 'tarvel_message', label: 'Message' },
  { value: 'workstream', label: 'AI session' },
];

function References({ draft, item, errors, onChange }: { draft: TaskDraft; item: TodoItem; errors: DraftErrors; onChange(next: ReferenceDraft[]): void }) {
  const refs = draft.references;
  const update = (i: number, change: Partial<ReferenceDraft>) => onChange(refs.map((r, j) => (j === i ? { ...r, ...change } : r)));
  return (
    <section aria-label="References">
      <h3>Sources and results</h3>
      {refs.length === 0 && <p>{TASK_TEXTS.noReferences}</p>}
      <ul className="task-page__references">
        {refs.map((r, i) => {
          const original = r.id === '' ? undefined : item.references.find((o) => o.id === r.id);
          if (!r.accessible) {
            return (
              <li key={r.id || i} data-role={r.role}>
                <em>{TEXTS.referencePreserved}</em>
              </li>
            );
          }
          const label = original?.resolvedLabel ?? (r.label || r.targetId || r.url);
          const href = webLink(original?.webUrl ?? (r.kind === 'external_url' ? r.url : null));
          const n = i + 1;
          return (
            <li key={r.id || i} data-role={r.role} data-reference={i}>
              {href ? (
                <a href={href} target="_blank" rel="noopener noreferrer">
                  {label}
                </a>
              ) : (
                <span>{label}</span>
              )}
              <Select label={`Reference ${n} role`} value={r.role} onValueChange={(v) => update(i, { role: v as ReferenceDraft['role'] })} options={ROLE_OPTIONS} />
              <Select label={`Reference ${n} kind`} value={r.kind} onValueChange={(v) => update(i, { kind: v as ReferenceDraft['kind'] })} options={KIND_OPTIONS} />
              {r.kind === 'external_url' ? (
                <Input aria-label={`Reference ${n} URL`} value={r.url} onChange={(e) => update(i, { url: e.target.value })} />
              ) : (
                <Input aria-label={`Reference ${n} ID`} value={r.targetId} onChange={(e) => update(i, { targetId: e.target.value })} />
              )}
              <Input aria-label={`Reference ${n} label`} value={r.label} onChange={(e) => update(i, { label: e.target.value })} />
              <Button size="xs" variant="ghost" onClick={() => onChange(refs.filter((_, j) => j !== i))}>
                Remove
              </Button>
              {errors.references[i] && <small className="task-page__error">{errors.references[i]}</small>}
            </li>
          );
        })}
      </ul>
      <Button size="sm" variant="ghost" onClick={() => onChange([...refs, newReference()])}>
        Add reference
      </Button>
    </section>
  );
}

function DiscussionButton({ list, listTitle, onOpen }: { list: TaskListInfo; listTitle: string; onOpen(rootMessageId: string): void }) {
  if (!list.discussion) return null;
  const count = list.discussion.newMessageCount;
  return (
    <Button size="sm" variant="ghost" title={discussionText(listTitle)} aria-description={discussionText(listTitle)} onClick={() => onOpen(list.discussion!.rootMessageId)}>
      {TASK_TEXTS.openDiscussion}
      {count > 0 && <Badge>{count}</Badge>}
    </Button>
  );
}
