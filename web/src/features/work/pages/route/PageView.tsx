// One page drawn from its definition: the page-wide filter, then each module
// in its frame on a 12-column grid (or one module filling the page), with
// the page's data read for its applied revision or the draft previewed.
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { Alert, Button, Input } from '@ground/kit/index.ts';
import { MODULE_CAPTIONS, ModuleActions, ModuleBody, isPageRecord, readPageDefinition, usePageAi, type ModuleContext, type ModuleDefinition } from './parts.ts';
import { frameState, pageFilterKey, spanOf, type FrameState } from './rules.ts';
import { usePagesService } from './service.ts';
import { PAGE_TEXTS } from './texts.ts';
import type { DataTarget, PageData, TarvelPage } from './types.ts';

export interface PageViewProps {
  tarvel: { id: string; slug: string; workspace: string };
  // null while a new page is previewed.
  page: TarvelPage | null;
  // The address's page slug ("new" for a new page).
  slug: string;
  title: string;
  definition: unknown;
  revisionId: string | null;
  draftId: string | null;
  recordId?: string | null;
  viewerCanEdit: boolean;
  // Modules a previewed draft changed.
  changed?: ReadonlySet<string>;
  now?: () => Date;
}

type Load = { state: 'loading' } | { state: 'error' } | { state: 'missing' } | { state: 'ready'; data: PageData };

function readFilter(key: string): string {
  try {
    return localStorage.getItem(key) ?? '';
  } catch {
    return '';
  }
}

function keepFilter(key: string, value: string): void {
  try {
    if (value === '') localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  } catch {
    // A filter not kept is chosen again next time.
  }
}

const timeZone = () => Intl.DateTimeFormat().resolvedOptions().timeZone;

export function PageView(props: PageViewProps) {
  const { tarvel, page, definition: given, revisionId, draftId, recordId = null } = props;
  const read = useMemo(() => readPageDefinition(given), [given]);
  const definition = read.definition as { layout?: string; filter?: { field: string; label: string }; modules: ModuleDefinition[] } | null;
  const filterKey = pageFilterKey(page, props.slug);
  const [filter, setFilter] = useState(() => readFilter(filterKey));
  useEffect(() => setFilter(readFilter(filterKey)), [filterKey]);
  const activeFilter = definition?.filter && filter.trim() !== '' ? filter.trim() : null;
  const target = useMemo<DataTarget>(() => ({ tarvelId: tarvel.id, revisionId: draftId ? null : revisionId, draftId, recordId, filter: activeFilter }), [tarvel.id, revisionId, draftId, recordId, activeFilter]);
  const { load, reload, refresh, more, setMore, moreOf } = usePageData(target, definition !== null);

  if (!definition) {
    return (
      <div className="page-view page-view--refused" role="alert">
        <h2>{PAGE_TEXTS.pageLoadFailed}</h2>
        <ul>
          {read.issues.map((issue, i) => (
            <li key={i}>
              <code>{issue.path}</code> {issue.message}
            </li>
          ))}
        </ul>
      </div>
    );
  }
  if (load.state === 'missing') return <Missing />;

  const record = load.state === 'ready' && isPageRecord(load.data.record) ? load.data.record : null;
  const fill = definition.layout === 'fill';
  const modules = fill ? definition.modules.slice(0, 1) : definition.modules;
  return (
    <div className="page-view" data-layout={fill ? 'fill' : 'grid'}>
      {definition.filter && (
        <label className="page-view__filter">
          <span>{definition.filter.label}</span>
          <Input
            value={filter}
            aria-label={definition.filter.label}
            onChange={(e) => {
              setFilter(e.target.value);
              keepFilter(filterKey, e.target.value);
            }}
          />
        </label>
      )}
      <div className={fill ? 'page-view__fill' : 'page-view__grid'}>
        {modules.map((module) => {
          const data = more[module.id] ?? (load.state === 'ready' ? load.data.modules[module.id] : undefined);
          return (
            <ModuleFrame
              key={module.id}
              module={module}
              fill={fill}
              state={frameState(load.state === 'ready' ? 'ready' : load.state, data ?? null)}
              data={data ?? null}
              changed={props.changed?.has(module.id) ?? false}
              viewerCanEdit={props.viewerCanEdit}
              page={page}
              pageTitle={props.title}
              tarvelSlug={tarvel.slug}
              onRetry={
                load.state === 'error'
                  ? reload
                  : () =>
                      void moreOf(module.id, {})
                        .then((answer) => setMore((was) => ({ ...was, [module.id]: answer })))
                        .catch(() => undefined)
              }
              context={{
                tarvelId: tarvel.id,
                tarvelSlug: tarvel.slug,
                workspace: tarvel.workspace,
                pageId: page?.id ?? null,
                revisionId: target.revisionId,
                draftId,
                recordId,
                filter: activeFilter,
                timeZone: timeZone(),
                now: props.now ?? (() => new Date()),
                readMore: (args) => moreOf(module.id, args),
                renderActions: ({ module: m, record }) => (
                  <ModuleActions module={m} record={record} page={{ id: page?.id ?? '', title: props.title, revisionId: target.revisionId, applied: draftId === null }} onChanged={refresh} />
                ),
                applied: draftId === null,
                record,
              }}
            />
          );
        })}
      </div>
    </div>
  );
}

// Only the newest read's answer is shown; a failed reload keeps what shows.
function usePageData(target: DataTarget, enabled: boolean) {
  const service = usePagesService();
  const [load, setLoad] = useState<Load>({ state: 'loading' });
  const [more, setMore] = useState<Record<string, unknown>>({});
  const generation = useRef(0);
  const run = useCallback(async () => {
    const mine = ++generation.current;
    try {
      const data = await service.loadData(target);
      if (mine !== generation.current) return;
      setMore({});
      setLoad(data ? { state: 'ready', data } : { state: 'missing' });
    } catch {
      if (mine === generation.current) setLoad((was) => (was.state === 'ready' ? was : { state: 'error' }));
    }
  }, [service, target]);
  useEffect(() => {
    if (!enabled) return undefined;
    setLoad({ state: 'loading' });
    void run();
    return () => void generation.current++;
  }, [run, enabled]);
  const reload = useCallback(() => {
    setLoad({ state: 'loading' });
    void run();
  }, [run]);
  // After an action changed something: the modules stay while the page is
  // read again, so an action's answer (and its "Undo") stays in sight.
  const refresh = useCallback(() => void run(), [run]);
  const moreOf = useCallback((moduleId: string, args: Parameters<ModuleContext['readMore']>[0]) => service.loadModuleData(target, { moduleId, ...args }), [service, target]);
  return { load, reload, refresh, more, setMore, moreOf };
}

export function Missing({ body = PAGE_TEXTS.notHereBody, action }: { body?: string; action?: ReactNode }) {
  return (
    <div className="page-view page-view--missing" role="alert">
      <h2>{PAGE_TEXTS.notHereTitle}</h2>
      <p>{body}</p>
      {action}
    </div>
  );
}

const STATE_TEXTS: Partial<Record<FrameState, string>> = { broken: PAGE_TEXTS.broken, too_large: PAGE_TEXTS.tooLarge, no_access: PAGE_TEXTS.noAccess };

interface FrameProps {
  module: ModuleDefinition;
  fill: boolean;
  state: FrameState;
  data: unknown;
  changed: boolean;
  viewerCanEdit: boolean;
  page: TarvelPage | null;
  pageTitle: string;
  tarvelSlug: string;
  onRetry(): void;
  context: ModuleContext;
}

function ModuleFrame({ module, fill, state, data, changed, viewerCanEdit, page, pageTitle, tarvelSlug, onRetry, context }: FrameProps) {
  const ai = usePageAi();
  const caption = MODULE_CAPTIONS[module.type];
  const title = typeof module.title === 'string' && module.title !== '' ? module.title : caption?.title;
  const span = spanOf(module.span);
  const emptyNote = module.type === 'text' && (typeof module.markdown !== 'string' || module.markdown.trim() === '');
  const problem = STATE_TEXTS[state];
  return (
    <section
      className="page-module"
      data-module-id={module.id}
      data-module-type={module.type}
      data-state={state}
      style={fill ? undefined : { gridColumn: `span ${span}` }}
      aria-label={title ?? module.id}
    >
      {(title || changed || (page && context.applied)) && (
        <header className="page-module__header">
          {title && <h3>{title}</h3>}
          {changed && <span className="page-module__changed">{PAGE_TEXTS.changedInDraft}</span>}
          {page && context.applied && (
            <Button size="xs" variant="ghost" onClick={() => void ai.point({ tarvelSlug, pageId: page.id, pageTitle, moduleId: module.id })}>
              {PAGE_TEXTS.pointAi}
            </Button>
          )}
        </header>
      )}
      {caption && state === 'ready' && <p className="page-module__caption">{caption.text}</p>}
      {state === 'loading' ? (
        <p className="page-module__note" role="status">
          {PAGE_TEXTS.loading}
        </p>
      ) : state === 'error' ? (
        <div className="page-module__note" role="alert">
          <p>{PAGE_TEXTS.moduleError}</p>
          <Button size="sm" variant="outline" onClick={onRetry}>
            {PAGE_TEXTS.retry}
          </Button>
        </div>
      ) : problem ? (
        <Alert title={problem}>
          {viewerCanEdit ? (
            <Button size="sm" variant="outline" onClick={() => void ai.build(page ? { tarvelSlug, mode: 'edit', pageId: page.id, moduleId: module.id } : { tarvelSlug, mode: 'new' })}>
              {PAGE_TEXTS.fixWithAi}
            </Button>
          ) : (
            <p>{PAGE_TEXTS.askEditor}</p>
          )}
        </Alert>
      ) : emptyNote ? (
        <p className="page-module__note">{PAGE_TEXTS.emptyNote}</p>
      ) : (
        <ModuleBody module={module} data={data} context={context} />
      )}
    </section>
  );
}
