// The middle of the page for each kind. A kind whose own view lands later
// shows its content read-only here; a table's view comes from outside.
import { Suspense, createContext, lazy, useCallback, useContext, useEffect, useRef, useState, type ComponentType } from 'react';
import { Alert, Badge, Button, Input, Select, Spinner, TextArea, toast } from '@ground/kit/index.ts';
import { MarkdownView } from '@features/conversation/message-content/index.ts';
import { TodoListEditor } from '@features/work/tasks/index.ts';
import { AiActionsTargetBanner, useOptionalAiActions } from '@features/ai/actions/index.ts';
import { webLink } from './actions.ts';
import type { ArtifactDetail, ArtifactService, SkillRecord, WebSearchRecord } from './services.ts';

export interface ArtifactViews {
  datatable?: ComponentType<{ datatableId: string; tarvelId: string; onDeleted?: () => void }>;
  // How well a skill does in its runs, under its editor.
  skillGrade?: ComponentType<{ skillId: string; tarvelPath: string }>;
}

export const ArtifactViewsContext = createContext<ArtifactViews>({});
export const useArtifactViews = () => useContext(ArtifactViewsContext);

const failure = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

// The editor stays out of the first frame: it loads when a document opens.
const LazyDocumentEditor = lazy(() => import('@features/common/editor/index.ts'));
const SAVE_PAUSE_MS = 800;
const STALE_DOCUMENT = 'This document changed elsewhere. What you typed is still here and was not saved; copy it, then reload to see the other changes.';
const SAVE_FAILED = 'Couldn’t save your changes. What you typed is still here.';

type SaveState = 'saved' | 'waiting' | 'saving' | 'failed' | 'stale';

export function DocumentView({ document, service, tarvelId, accountId }: { document: NonNullable<ArtifactDetail['document']>; service?: ArtifactService; tarvelId?: string; accountId?: string }) {
  const canEdit = document.canEdit === true && service !== undefined;
  const [content, setContent] = useState(document.content ?? '');
  const [state, setState] = useState<SaveState>('saved');
  const saving = useRef({ revision: document.revision ?? 0, latest: document.content ?? '', dirty: false, inFlight: false, timer: null as ReturnType<typeof setTimeout> | null, stale: false });

  // A newer revision from elsewhere shows only while nothing typed here is unsaved.
  useEffect(() => {
    const s = saving.current;
    if ((document.revision ?? 0) <= s.revision || s.dirty || s.inFlight || s.stale) return;
    s.revision = document.revision ?? 0;
    s.latest = document.content ?? '';
    setContent(s.latest);
  }, [document.revision, document.content]);

  const save = useCallback(async () => {
    const s = saving.current;
    s.timer = null;
    if (!service || s.inFlight || !s.dirty || s.stale) return;
    s.inFlight = true;
    s.dirty = false;
    const sent = s.latest;
    setState('saving');
    try {
      s.revision = await service.saveDocumentContent(document.id, s.revision, sent);
      s.inFlight = false;
      if (s.dirty) void save();
      else setState('saved');
    } catch (error) {
      s.inFlight = false;
      s.dirty = true;
      if ((error as { code?: unknown } | null)?.code === 'STALE_REVISION') {
        s.stale = true;
        setState('stale');
      } else {
        setState('failed');
        toast.error(SAVE_FAILED);
      }
    }
  }, [service, document.id]);

  // Leaving the page within the pause still saves what was typed.
  const latestSave = useRef(save);
  latestSave.current = save;
  useEffect(
    () => () => {
      const s = saving.current;
      if (!s.timer) return;
      clearTimeout(s.timer);
      void latestSave.current();
    },
    [],
  );

  const onChange = useCallback(
    (next: string) => {
      const s = saving.current;
      s.latest = next;
      s.dirty = true;
      setContent(next);
      if (s.stale) return;
      setState((current) => (current === 'saving' ? current : 'waiting'));
      if (s.timer) clearTimeout(s.timer);
      s.timer = setTimeout(() => void save(), SAVE_PAUSE_MS);
    },
    [save],
  );

  return (
    <article className="artifact-view artifact-view--document" data-kind="document" data-save-state={canEdit ? state : undefined}>
      {document.artifactSubtype && <Badge variant="secondary">{document.artifactSubtype.label}</Badge>}
      {document.tags && document.tags.length > 0 && (
        <ul className="artifact-tags" aria-label="Tags">
          {document.tags.map((tag) => (
            <li key={tag}>{tag}</li>
          ))}
        </ul>
      )}
      {state === 'stale' && <Alert variant="destructive">{STALE_DOCUMENT}</Alert>}
      {state === 'failed' && (
        <Alert variant="destructive">
          {SAVE_FAILED}{' '}
          <Button variant="link" size="sm" onClick={() => void save()}>
            Try again
          </Button>
        </Alert>
      )}
      <div className="artifact-document-body">
        <Suspense fallback={<Spinner label="Loading the editor" />}>
          <LazyDocumentEditor value={content} onChange={onChange} editable={canEdit} tarvelId={tarvelId} accountId={accountId} />
        </Suspense>
      </div>
    </article>
  );
}

export function TableFallbackView({ table }: { table: NonNullable<ArtifactDetail['datatable']> }) {
  const columns = [...(table.columns ?? [])].sort((a, b) => a.columnIndex - b.columnIndex);
  return (
    <section className="artifact-view" data-kind="datatable">
      {table.description && <p>{table.description}</p>}
      <h2>Columns</h2>
      <ul aria-label="Columns">
        {columns.map((c) => (
          <li key={c.id}>{c.name}</li>
        ))}
      </ul>
    </section>
  );
}

export function TodoListView({ listId, taskHref }: { listId: string; taskHref: (itemId: string) => string }) {
  return (
    <section className="artifact-view" data-kind="todo_list">
      <TodoListEditor listId={listId} taskHref={taskHref} />
    </section>
  );
}

// The App view and its properties load with the first App opened.
const LazyAppView = lazy(() => import('@features/work/apps/index.ts').then((m) => ({ default: m.AppView })));
const LazyAppProperties = lazy(() => import('@features/work/apps/index.ts').then((m) => ({ default: m.AppPropertiesPage })));

export function AppView({ appId, tarvelId, versionKey, base }: { appId: string; tarvelId: string; versionKey: string | null; base: string }) {
  const [showProperties, setShowProperties] = useState(false);
  // An approved publication of this App reloads it with its new version.
  const [reloads, setReloads] = useState(0);
  const watchAppPage = useOptionalAiActions()?.watchAppPage;
  useEffect(() => watchAppPage?.(appId, () => setReloads((n) => n + 1)), [watchAppPage, appId]);
  return (
    <section className="artifact-view artifact-view--app" data-kind="app" data-version-key={versionKey ?? undefined}>
      <AiActionsTargetBanner targetKind="APP" targetId={appId} />
      <div className="artifact-view-actions">
        <Button variant="outline" size="sm" aria-pressed={showProperties} onClick={() => setShowProperties((shown) => !shown)}>
          Properties
        </Button>
      </div>
      <Suspense fallback={<Spinner label="Loading the app" />}>
        {showProperties ? <LazyAppProperties key={reloads} appId={appId} /> : null}
        <LazyAppView key={reloads} appId={appId} tarvelId={tarvelId} latestVersionKey={versionKey} showErrors entityPath={(entityId) => `${base}/artifacts/${encodeURIComponent(entityId)}`} />
      </Suspense>
    </section>
  );
}

export function ThreadView({ thread }: { thread: NonNullable<ArtifactDetail['artifactThread']> }) {
  return (
    <section className="artifact-view" data-kind="artifact_thread">
      <dl className="artifact-facts">
        {thread.providerType && (
          <>
            <dt>From</dt>
            <dd>{thread.connection?.name ?? thread.providerType}</dd>
          </>
        )}
        {thread.participants && thread.participants.length > 0 && (
          <>
            <dt>Participants</dt>
            <dd>{thread.participants.join(', ')}</dd>
          </>
        )}
        {thread.replyTo && (
          <>
            <dt>Replies go to</dt>
            <dd>{thread.replyTo}</dd>
          </>
        )}
      </dl>
      <ol className="artifact-thread-messages" aria-label="Messages">
        {thread.messages.map((m) => (
          <li key={m.id} data-message-id={m.id}>
            <header>
              <strong>{m.senderRef ?? 'Unknown sender'}</strong> {m.sentAt && <time dateTime={m.sentAt}>{new Date(m.sentAt).toLocaleString()}</time>}
              {m.editedAt && !m.deletedAt && <small> (edited)</small>}
            </header>
            {m.deletedAt ? <p className="hint">This message was deleted.</p> : <p style={{ whiteSpace: 'pre-wrap' }}>{m.content}</p>}
          </li>
        ))}
      </ol>
    </section>
  );
}

export function FunctionView({ fn }: { fn: NonNullable<ArtifactDetail['function']> }) {
  return (
    <section className="artifact-view" data-kind="function">
      {fn.description && <p>{fn.description}</p>}
      {fn.secretSlots && fn.secretSlots.length > 0 && (
        <>
          <h2>Secrets</h2>
          <ul>
            {fn.secretSlots.map((slot) => (
              <li key={slot}>{slot}</li>
            ))}
          </ul>
        </>
      )}
      <h2>Definition</h2>
      <pre className="artifact-definition">{JSON.stringify(fn.definition ?? null, null, 2)}</pre>
      <h2>Runs</h2>
      {fn.functionRuns.length === 0 ? (
        <p className="hint">No runs yet.</p>
      ) : (
        <ul aria-label="Runs">
          {fn.functionRuns.map((run) => (
            <li key={run.id}>
              {run.status ?? 'unknown'} {run.startedAt && <time dateTime={run.startedAt}>{new Date(run.startedAt).toLocaleString()}</time>}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

const STATUS_OPTIONS = [
  { value: 'active', label: 'Active' },
  { value: 'paused', label: 'Paused' },
  { value: 'retired', label: 'Retired' },
];
const SUGGEST_OPTIONS = [
  { value: 'off', label: 'Never suggest' },
  { value: 'suggest', label: 'Suggest' },
  { value: 'auto', label: 'Load on its own' },
];

// A skill: its draft edited and published, the version agents load, its
// status and when it is suggested.
export function SkillView({ skill, service, onSkill }: { skill: SkillRecord; service: ArtifactService; onSkill: (next: SkillRecord) => void }) {
  const [title, setTitle] = useState(skill.draft?.title ?? skill.title ?? '');
  const [description, setDescription] = useState(skill.draft?.description ?? skill.description ?? '');
  const [content, setContent] = useState(skill.draft?.contentMarkdown ?? '');
  const [busy, setBusy] = useState(false);
  const revision = skill.draft?.revision ?? 0;
  const run = async (work: () => Promise<SkillRecord>, fallback: string, done?: string) => {
    setBusy(true);
    try {
      onSkill(await work());
      if (done) toast.success(done);
    } catch (error) {
      toast.error(failure(error, fallback));
    } finally {
      setBusy(false);
    }
  };
  const canEdit = skill.canEdit === true;
  return (
    <section className="artifact-view" data-kind="skill">
      <p className="hint">
        Loaded as <code>{skill.slug}</code>
        {skill.currentVersion ? ` · version ${skill.currentVersion.version}` : ' · not published yet'}
      </p>
      <div className="artifact-skill-settings">
        <Select
          label="Status"
          value={skill.status}
          disabled={!skill.canManageAuthority || busy}
          options={STATUS_OPTIONS}
          onValueChange={(status) => void run(() => service.setSkillStatus(skill.id, status, skill.currentVersion?.id ?? null), 'The status could not be changed.')}
        />
        <Select
          label="Suggestions"
          value={skill.suggestMode ?? 'off'}
          disabled={!canEdit || busy}
          options={SUGGEST_OPTIONS}
          onValueChange={(mode) => void run(() => service.setSkillSuggestMode(skill.id, mode), 'The suggestion setting could not be changed.')}
        />
      </div>
      <h2>Draft</h2>
      <label>
        Title
        <Input value={title} disabled={!canEdit} onChange={(e) => setTitle(e.target.value)} />
      </label>
      <label>
        Description
        <Input value={description} disabled={!canEdit} onChange={(e) => setDescription(e.target.value)} />
      </label>
      <label>
        Instructions
        <TextArea value={content} rows={10} disabled={!canEdit} onChange={(e) => setContent(e.target.value)} />
      </label>
      {canEdit && (
        <div className="artifact-row">
          <Button
            variant="outline"
            disabled={busy}
            onClick={() => void run(() => service.updateSkillDraft(skill.id, revision, { title, description, contentMarkdown: content }), 'The draft could not be saved.', 'Draft saved')}
          >
            Save draft
          </Button>
          <Button disabled={busy} onClick={() => void run(() => service.publishSkillDraft(skill.id, revision), 'The draft could not be published.', 'Draft published')}>
            Publish
          </Button>
        </div>
      )}
      <h2>Versions</h2>
      <ul aria-label="Versions" className="artifact-versions">
        {skill.versions.map((v) => (
          <li key={v.id} data-version={v.version}>
            Version {v.version}
            {v.origin ? ` · ${v.origin}` : ''}
            {typeof v.usageTotal === 'number' ? ` · used ${v.usageTotal} times` : ''}
            {skill.currentVersion?.version === v.version ? (
              <Badge variant="secondary">Current</Badge>
            ) : (
              canEdit && (
                <Button size="xs" variant="ghost" disabled={busy} onClick={() => void run(() => service.setSkillCurrentVersion(skill.id, v.version), 'The version could not be made current.')}>
                  Make current
                </Button>
              )
            )}
          </li>
        ))}
      </ul>
    </section>
  );
}

// A web search: its question, its dated answer and its sources; sources
// link out only over http or https.
export function WebSearchView({ search, service, onSearch }: { search: WebSearchRecord; service: ArtifactService; onSearch: (next: WebSearchRecord) => void }) {
  const [query, setQuery] = useState(search.query ?? '');
  const [busy, setBusy] = useState(false);
  const run = async (work: () => Promise<WebSearchRecord>, fallback: string) => {
    setBusy(true);
    try {
      onSearch(await work());
    } catch (error) {
      toast.error(failure(error, fallback));
    } finally {
      setBusy(false);
    }
  };
  const running = search.status === 'running' || search.status === 'pending';
  return (
    <section className="artifact-view" data-kind="web_search" data-status={search.status ?? undefined}>
      <div className="artifact-row">
        <Input aria-label="Question" value={query} onChange={(e) => setQuery(e.target.value)} />
        <Button variant="outline" disabled={busy || query.trim() === '' || query === search.query} onClick={() => void run(() => service.updateWebSearch(search.id, { query: query.trim() }), 'The question could not be saved.')}>
          Save question
        </Button>
        <Button disabled={busy || running} onClick={() => void run(() => service.triggerResearch(search.id), 'Could not start web search')}>
          {running ? 'Searching…' : 'Search again'}
        </Button>
      </div>
      <p className="hint">
        {search.searchedAt ? `Searched ${new Date(search.searchedAt).toLocaleString()}` : 'Not searched yet'}
        {search.model ? ` · ${search.model}` : ''}
      </p>
      {search.error && <p role="alert">{search.error}</p>}
      <MarkdownView source={search.contentMarkdown ?? ''} />
      {search.sources && search.sources.length > 0 && (
        <>
          <h2>Sources</h2>
          <ol aria-label="Sources" className="artifact-sources">
            {search.sources.map((source, i) => {
              const href = webLink(source.url);
              const label = source.title || source.url || 'Source';
              return (
                <li key={i}>
                  {href ? (
                    <a href={href} target="_blank" rel="noopener noreferrer">
                      {label}
                    </a>
                  ) : (
                    <span>{label}</span>
                  )}
                </li>
              );
            })}
          </ol>
        </>
      )}
    </section>
  );
}
