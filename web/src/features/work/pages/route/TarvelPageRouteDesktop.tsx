// A tarvel's page at `pages/:pageSlug`: the page by slug (or id) in its
// applied revision, or a draft previewed with `?draft=`, which is applied,
// applied automatically with an undo banner, or discarded from here.
import './pages.css';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { Link, useNavigate, useParams, useSearchParams } from 'react-router';
import { Button, EmptyState, toast } from '@ground/kit/index.ts';
import { buildSectionRoute, tarvelPath } from '@data/navigation/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { useDraftLinksFromAi } from './ai-events.ts';
import { useDraftCheck } from './draft-check.ts';
import { DraftPanel, UndoBanner, type UndoBannerValue } from './DraftPanel.tsx';
import { usePageAi } from './parts.ts';
import { Missing, PageView } from './PageView.tsx';
import { applyRequest, applyState, changedModuleIds, draftIsShown, draftOutOfDate, findPage, pageAddressSlug } from './rules.ts';
import { usePagesService, type PagesService } from './service.ts';
import { PAGE_TEXTS } from './texts.ts';
import type { PageDraft, TarvelPages } from './types.ts';

export interface TarvelPageRouteProps {
  // Applies a valid open draft once it shows (the AI-driven build flow);
  // else the address's `autoApply=1` says so.
  autoApply?: boolean;
}

type Load = { state: 'loading' } | { state: 'error' } | { state: 'ready'; pages: TarvelPages };

const EMPTY_PAGES = (tarvelId: string): TarvelPages => ({ tarvelId, viewerCanEdit: false, viewerCanBuild: false, bar: { tarvelId, version: 0, entries: [] }, pages: [], recordViews: [], drafts: [] });

// Only the newest load's answer is shown; a failed reload keeps the pages.
export function usePagesLoad(service: PagesService, tarvelId: string) {
  const [load, setLoad] = useState<Load>({ state: 'loading' });
  const generation = useRef(0);
  const reload = useCallback(async () => {
    const mine = ++generation.current;
    try {
      const pages = (await service.loadPages(tarvelId)) ?? EMPTY_PAGES(tarvelId);
      if (mine === generation.current) setLoad({ state: 'ready', pages });
    } catch {
      if (mine === generation.current) setLoad((was) => (was.state === 'ready' ? was : { state: 'error' }));
    }
  }, [service, tarvelId]);
  useEffect(() => {
    void reload();
    return () => void generation.current++;
  }, [reload]);
  const retry = useCallback(() => {
    setLoad({ state: 'loading' });
    void reload();
  }, [reload]);
  // Pages read elsewhere (after a write), shown with what the write changes.
  const show = useCallback((pages: TarvelPages) => {
    generation.current++;
    setLoad({ state: 'ready', pages });
  }, []);
  return { load, reload, retry, show };
}

export function TarvelPageRouteDesktop({ autoApply }: TarvelPageRouteProps) {
  const route = useTarvelRoute();
  const { pageSlug = '' } = useParams();
  const [params] = useSearchParams();
  const draftId = params.get('draft');
  const auto = autoApply ?? params.get('autoApply') === '1';
  const navigate = useNavigate();
  const service = usePagesService();
  const ai = usePageAi();
  const tarvelId = route.tarvel.id;
  const tarvelSlug = route.tarvel.routeName;
  const base = '/' + route.workspace + tarvelPath(tarvelSlug);
  const pagesList = buildSectionRoute(base, 'pages');
  const { load, reload, retry, show } = usePagesLoad(service, tarvelId);
  const [staleIds, setStaleIds] = useState<ReadonlySet<string>>(new Set());
  const [banner, setBanner] = useState<UndoBannerValue | null>(null);
  const [busy, setBusy] = useState(false);
  const autoTried = useRef(new Set<string>());

  useDraftLinksFromAi(tarvelSlug, (link) => navigate('/' + route.workspace + link.path));

  const pages = load.state === 'ready' ? load.pages : null;
  const all = useMemo(() => (pages ? [...pages.pages, ...pages.recordViews] : []), [pages]);
  const draft = (pages && draftId ? pages.drafts.find((d) => d.id === draftId && draftIsShown(d.status)) : null) ?? null;
  const page = draft ? (draft.pageId ? (all.find((p) => p.id === draft.pageId) ?? null) : null) : pages && pageSlug !== 'new' ? findPage(pages, pageSlug) : null;
  const outOfDate = draft ? draftOutOfDate(draft, page, staleIds.has(draft.id)) : false;
  const check = useDraftCheck(tarvelId, pages, draft, page);
  const apply = draft && pages
    ? applyState({ viewerCanBuild: pages.viewerCanBuild, valid: draft.valid, outOfDate, applyBlocked: check.applyBlocked, status: draft.status })
    : ({ kind: 'none', reason: 'notOpen' } as const);
  const pageRoute = (slug: string) => base + '/pages/' + encodeURIComponent(slug);

  const applyDraft = useCallback(
    async (target: PageDraft, byHand: boolean, barVersion: number) => {
      setBusy(true);
      try {
        const answer = await service.apply(applyRequest(target, barVersion, byHand));
        if (answer?.stale) {
          setStaleIds((was) => new Set([...was, target.id]));
          return;
        }
        if (!answer?.page) throw new Error('refused');
        const applied = answer.page;
        const next = await service.loadPages(tarvelId).catch(() => null);
        // The new pages and the page's own address show together.
        if (next) show(next);
        else void reload();
        navigate(base + '/pages/' + encodeURIComponent(pageAddressSlug(applied)), { replace: true });
        if (byHand) toast.success(PAGE_TEXTS.applied(applied.title));
        else setBanner({ pageId: applied.id, slug: pageAddressSlug(applied), title: applied.title, undoRevisionId: answer.undoRevisionId, isNew: target.pageId === null, inBar: applied.inBar });
      } catch {
        toast.error(PAGE_TEXTS.applyFailed);
      } finally {
        setBusy(false);
      }
    },
    [service, tarvelId, show, reload, navigate, base],
  );

  useEffect(() => {
    if (!auto || !draft || !pages || apply.kind !== 'apply' || autoTried.current.has(draft.id)) return;
    autoTried.current.add(draft.id);
    void applyDraft(draft, false, pages.bar.version);
  }, [auto, draft, pages, apply.kind, applyDraft]);

  const undo = async () => {
    if (!banner) return;
    setBusy(true);
    try {
      if (banner.isNew) {
        if (!(await service.remove(banner.pageId))) throw new Error('refused');
        setBanner(null);
        navigate(pagesList, { replace: true });
      } else {
        if (!banner.undoRevisionId || !(await service.revert(banner.pageId, banner.undoRevisionId))) throw new Error('refused');
        setBanner(null);
        await reload();
      }
      toast.success(PAGE_TEXTS.undone);
    } catch {
      toast.error(PAGE_TEXTS.undoFailed);
    } finally {
      setBusy(false);
    }
  };

  const addToBar = async () => {
    if (!banner || !pages) return;
    setBusy(true);
    try {
      const bar = await service.setBar(tarvelId, pages.bar.version, [...pages.bar.entries.filter((e) => e !== banner.pageId), banner.pageId]);
      if (!bar) throw new Error('refused');
      setBanner({ ...banner, inBar: true });
      toast.success(PAGE_TEXTS.addedToBar);
      void reload();
    } catch {
      toast.error(PAGE_TEXTS.barFailed);
    } finally {
      setBusy(false);
    }
  };

  const discard = async (target: PageDraft) => {
    setBusy(true);
    try {
      if (!(await service.discard(target.id))) throw new Error('refused');
      await reload();
      navigate(page ? pageRoute(pageAddressSlug(page)) : pagesList, { replace: true });
    } catch {
      toast.error(PAGE_TEXTS.discardFailed);
    } finally {
      setBusy(false);
    }
  };

  const bannerView = banner && <UndoBanner banner={banner} busy={busy} onUndo={() => void undo()} onAddToBar={() => void addToBar()} />;
  if (load.state === 'loading')
    return (
      <p className="page-route__note" role="status">
        {PAGE_TEXTS.loading}
      </p>
    );
  if (load.state === 'error' || !pages)
    return (
      <div className="page-route" role="alert">
        <EmptyState title={PAGE_TEXTS.pagesLoadFailed} action={<Button size="sm" variant="outline" onClick={retry}>{PAGE_TEXTS.retry}</Button>} />
      </div>
    );
  if (draftId && !draft)
    return (
      <div className="page-route">
        {bannerView}
        <div className="page-view page-view--missing" role="alert">
          <h2>{PAGE_TEXTS.draftNotOpenTitle}</h2>
          <p>{PAGE_TEXTS.draftNotOpenBody}</p>
        </div>
      </div>
    );
  if (!draft && !page)
    return (
      <div className="page-route">
        {bannerView}
        <Missing body={PAGE_TEXTS.renamedBody} action={<Link to={pagesList}>{PAGE_TEXTS.build}</Link>} />
      </div>
    );
  if (draft && draft.pageId !== null && !page)
    return (
      <div className="page-route">
        <Missing />
      </div>
    );

  const title = draft ? draft.title : page!.title;
  const definition = draft ? draft.definition : page!.appliedRevision?.definition;
  const slug = page ? pageAddressSlug(page) : pageSlug;
  const changed = draft ? changedModuleIds(draft.definition, page?.appliedRevision?.definition ?? null) : undefined;
  return (
    <div className="page-route" data-page-id={page?.id ?? ''} data-draft-id={draft?.id ?? ''}>
      {bannerView}
      <header className="page-route__header">
        <h1>{title}</h1>
        {pages.viewerCanBuild && (
          <Button
            size="sm"
            variant="outline"
            onClick={() => void ai.build(page ? { tarvelSlug, mode: 'edit', pageId: page.id } : { tarvelSlug, mode: 'new' })}
          >
            {PAGE_TEXTS.build}
          </Button>
        )}
      </header>
      <div className="page-route__body">
        {!draft && !page!.appliedRevision ? (
          <Missing />
        ) : (
          <PageView
            key={draft?.id ?? page!.appliedRevision!.id}
            tarvel={{ id: tarvelId, slug: tarvelSlug, workspace: route.workspace }}
            page={page}
            slug={slug}
            title={title}
            definition={definition}
            revisionId={draft ? null : page!.appliedRevision!.id}
            draftId={draft?.id ?? null}
            viewerCanEdit={pages.viewerCanEdit}
            changed={changed}
          />
        )}
        {draft && (
          <DraftPanel
            draft={draft}
            outOfDate={outOfDate}
            apply={apply}
            checkerFindings={check.findings}
            busy={busy}
            onApply={() => void applyDraft(draft, true, pages.bar.version)}
            onDiscard={() => void discard(draft)}
          />
        )}
      </div>
    </div>
  );
}
