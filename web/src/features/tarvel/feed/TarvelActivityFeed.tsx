// A tarvel's activity block: what happened in it, newest first, in time
// sections, each row with a detail card on hover.
import { Component, useContext, useEffect, useId, useMemo, useRef, useState, type ErrorInfo, type ReactNode } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { UNSAFE_LocationContext } from 'react-router';
import {
  AppWindow, ArrowDownToLine, ArrowUpFromLine, Bot, Calendar, CheckSquare, CircleAlert, CircleCheck, File, FileText, Gavel, GitMerge,
  LayoutGrid, ListTodo, MessageSquare, Palette, Pencil, Play, Plus, Settings, Shuffle, Sparkles, Table, Trash2, type LucideIcon,
} from 'lucide-react';
import { PersonAvatar, TarvelAvatar, WorkstreamAvatar, useHoverCardStore } from '@features/common/avatars/index.ts';
import { Button, HoverCard, ObjectActionsMenu, Skeleton, toast, type ObjectAction } from '@ground/kit/index.ts';
import { useOptionalNavigation } from '@data/navigation/index.ts';
import { useOptionalWorkspaceFrame } from '@workspace/frame/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { RepairCardView, useNeedsYou, type NeedsYouRow, type ObjectActivity } from '@features/ai/needs-you/index.ts';
import { createDetailIntent, detailTitle, LOADING_TOUCHERS, metaLine, objectDetail, recentChanges, relativeTime, touchedBy, touchers, type DelayTimers } from './details.ts';
import { useFeedAttention, useFeedWorkGroups, type FeedAttention } from './inputs.ts';
export type { FeedAttention } from './inputs.ts';
import { withRequests } from './requests.ts';
import type { FeedServices } from './store.ts';
import { accessibleName, changedLine, foldBotRuns, isActiveLink, mergeRows, rowLine, sectionRows, type ShownRow, type WorkGroupOf } from './shaping.ts';
import { relayFeedServices, useTarvelFeedStore } from './useFeed.ts';
import { attentionTypeOf, profileHref, rowOf, verbMarkOf, type FeedContext, type FeedMember, type FeedRow, type VerbMark } from './wording.ts';
import { attentionMenuEntries, resolveAttentionStatus, withAttentionEntries } from '@workspace/attention/index.ts';
import './feed.css';

export const FEED_EMPTY_TEXT = 'Edits, new threads, and bot runs in this Tarvel show up here as they happen.';
export const FEED_ERROR_TEXT = 'Activity couldn’t load';
export const SECTIONS_REFRESH_MS = 60_000;
const NO_REQUESTS: readonly NeedsYouRow[] = [];

export interface TarvelActivityFeedProps {
  tarvelId: string;
  // The workspace's path name; every link the feed makes starts with it.
  workspace: string;
  // The name the tarvel's paths use (its id when absent) and the name shown
  // for the tarvel as an actor.
  tarvelRoute?: string;
  tarvelName?: string;
  // The tarvel's members, for names, pictures and subjects of member events.
  members?: readonly FeedMember[];
  // The signed-in person; the frame's identity when absent.
  viewer?: { userId: string | null; displayName: string | null };
  // Where an item sits on the tarvel's board, once the board is known; the
  // frame's sidebar lane when absent.
  workGroupOf?: WorkGroupOf;
  // What waits on the viewer in this tarvel; the needs-you model's rows
  // when absent.
  requests?: readonly NeedsYouRow[];
  // Loads the latest activity of a request's object; the needs-you model's
  // when absent.
  loadObjectActivity?: (row: NeedsYouRow, objectId: string) => Promise<readonly ObjectActivity[]>;
  // "Recent Activity" beside other blocks, "Activity" on a page of its own.
  inline?: boolean;
  // The current route, for the active row; the router's location when absent.
  currentPath?: string;
  currentSearch?: string;
  // Follows a row's link; the navigation context's in-place navigation when absent.
  onNavigate?: (href: string) => void;
  // A mark the host draws at the end of a row in place of the avatar.
  endMark?: (row: FeedRow) => ReactNode;
  // Items' attention statuses and their writer; row menus offer the
  // attention entries with it. The frame's activity lane when absent, none
  // with null.
  attention?: FeedAttention | null;
  // Told each time the pane must reload its pins or pages (and once at the start).
  onSignalKeys?: (keys: { pinsSignalKey: string; pagesSignalKey: string }) => void;
  // Seams for tests: the service calls, timers and clock.
  services?: FeedServices;
  timers?: DelayTimers;
  now?: () => number;
}

const realTimers: DelayTimers = {
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (handle) => globalThis.clearTimeout(handle as ReturnType<typeof setTimeout>),
};

const GLYPHS: Readonly<Record<string, LucideIcon>> = {
  document: FileText,
  theme: Palette,
  datatable: Table,
  plan: LayoutGrid,
  todolist: ListTodo,
  app: AppWindow,
  canvas: AppWindow,
  file: File,
  thread: MessageSquare,
  workstream: Sparkles,
  tarvel_ai_trigger: Bot,
  tarvel_admin: Settings,
  calendar_event: Calendar,
};

const MARKS: Readonly<Record<VerbMark, LucideIcon>> = {
  created: Plus,
  edited: Pencil,
  replied: MessageSquare,
  deleted: Trash2,
  moved_in: ArrowDownToLine,
  moved_out: ArrowUpFromLine,
  finished: CircleCheck,
  ran: Play,
  failed: CircleAlert,
  mixed: Shuffle,
  decision: Gavel,
  review: GitMerge,
};

function Glyph({ row }: { row: FeedRow }) {
  const Icon = GLYPHS[row.glyphType] ?? CheckSquare;
  const mark = verbMarkOf(row);
  const Mark = mark ? MARKS[mark] : null;
  return (
    <span data-slot="feed-glyph" data-glyph={row.glyphType} className="feed-glyph" aria-hidden="true">
      <Icon size={16} />
      {Mark ? (
        <span data-slot="feed-verb-mark" data-mark={mark} className="feed-verb-mark">
          <Mark size={9} />
        </span>
      ) : null}
    </span>
  );
}

function ActorAvatar({ row, tarvelName }: { row: FeedRow; tarvelName: string }) {
  const a = row.actor;
  if (a.kind === 'automation') {
    return (
      <span data-slot="feed-automation-mark" className="feed-automation-mark" aria-hidden="true">
        <Bot size={14} />
      </span>
    );
  }
  if (a.kind === 'tarvel') return <TarvelAvatar tarvel={{ name: tarvelName }} size="sm" />;
  if (a.kind === 'ai' && a.workstreamAvatar) return <WorkstreamAvatar summary={a.workstreamAvatar} height={20} label={a.name} />;
  return <PersonAvatar entity={{ id: a.userId, displayName: a.personName ?? a.name, avatarUrl: a.avatarUrl }} size="xs" />;
}

function DetailCard({ row, context, now, onNavigate, loadActivity }: { row: FeedRow; context: FeedContext; now: number; onNavigate: (href: string) => void; loadActivity: LoadObjectActivity | null }) {
  const hover = useHoverCardStore();
  const [data, setData] = useState<unknown>(() => (row.objectId ? hover?.peek(row.objectId) : undefined));
  useEffect(() => {
    if (!hover || !row.objectId || data !== undefined) return;
    let live = true;
    hover.load(row.objectId).then(
      (answer) => live && setData(answer ?? null),
      () => live && setData(null),
    );
    return () => {
      live = false;
    };
  }, [hover, row.objectId, data]);
  const detail = objectDetail(row.objectKind, data);
  const recent = recentChanges(row);
  const people = touchers(row, context);
  const Icon = GLYPHS[row.glyphType] ?? CheckSquare;
  return (
    <div data-slot="feed-detail-card" role="dialog" aria-label={detailTitle(row)} className="feed-detail">
      <div className="feed-detail-object">
        <Icon size={18} aria-hidden="true" />
        <div>
          <div data-slot="feed-detail-title" className="feed-detail-title">
            {row.title}
          </div>
          {detail ? <div data-slot="feed-detail-line">{detail}</div> : null}
          <div data-slot="feed-detail-meta" className="feed-muted">
            {metaLine(row, now)}
          </div>
        </div>
      </div>
      {row.changed.length > 0 ? (
        <div data-slot="feed-detail-changed">
          <div className="feed-detail-heading">Changed</div>
          {row.changed.map((c) => (
            <button key={c.kind + c.id} type="button" className="feed-link" disabled={!c.href} onClick={() => c.href && onNavigate(c.href)}>
              {c.title}
            </button>
          ))}
        </div>
      ) : null}
      {recent.shown.length > 0 ? (
        <div data-slot="feed-detail-recent">
          <div className="feed-detail-heading">Recent changes</div>
          <ul>
            {recent.shown.map((c) => (
              <li key={c.key} data-mark={c.mark ?? undefined}>
                {c.text} <span className="feed-muted">{relativeTime(c.occurredAt, now)}</span>
              </li>
            ))}
          </ul>
          {recent.earlier ? <div className="feed-muted">{recent.earlier}</div> : null}
        </div>
      ) : null}
      {row.request && row.request.kind !== 'problem' && row.needsYou && row.objectId ? <RequestTouchers source={row.needsYou} objectId={row.objectId} now={now} load={loadActivity} /> : null}
      {row.request?.kind === 'problem' && row.needsYou ? (
        <div data-slot="feed-detail-fix">
          <div className="feed-detail-heading">Fix {row.title}</div>
          <RepairCardView row={row.needsYou} follow={onNavigate} outside />
        </div>
      ) : null}
      {people.length > 0 ? (
        <ul data-slot="feed-detail-touchers" className="feed-detail-touchers">
          {people.map((p) => (
            <li key={p.key}>
              <span className="feed-detail-title">{p.name}</span>
              {p.detail ? <span> {p.detail}</span> : null}
              <div className="feed-muted">{p.meta}</div>
              {p.action && p.href ? (
                <button type="button" className="feed-link" onClick={() => onNavigate(p.href!)}>
                  {p.action}
                </button>
              ) : null}
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}

type LoadObjectActivity = NonNullable<TarvelActivityFeedProps['loadObjectActivity']>;
type Touched = { status: 'loading' } | { status: 'ready'; entries: readonly ObjectActivity[] } | { status: 'failed' };

// A request's latest activity, loaded when its card opens; a failed load
// leaves the card without it.
function RequestTouchers({ source, objectId, now, load }: { source: NeedsYouRow; objectId: string; now: number; load: LoadObjectActivity | null }) {
  const [state, setState] = useState<Touched>(load ? { status: 'loading' } : { status: 'failed' });
  useEffect(() => {
    if (!load) return;
    let live = true;
    load(source, objectId).then(
      (entries) => live && setState({ status: 'ready', entries }),
      () => live && setState({ status: 'failed' }),
    );
    return () => {
      live = false;
    };
  }, [load, source, objectId]);
  if (state.status === 'loading') {
    return (
      <p data-slot="feed-detail-touched-loading" className="feed-muted">
        {LOADING_TOUCHERS}
      </p>
    );
  }
  if (state.status === 'failed') return null;
  const touched = touchedBy(state.entries);
  if (touched.length === 0) return null;
  return (
    <ul data-slot="feed-detail-touched" className="feed-detail-touchers">
      {touched.map((t) => (
        <li key={t.key}>
          <span className="feed-detail-title">{t.name}</span> <span>{t.summary}</span>
          <div className="feed-muted">{relativeTime(t.occurredAt, now)}</div>
        </li>
      ))}
    </ul>
  );
}

function Row({ shown, context, now, timers, active, onNavigate, endMark, attention, loadActivity }: {
  loadActivity: LoadObjectActivity | null;
  shown: ShownRow;
  context: FeedContext;
  now: number;
  timers: DelayTimers;
  active: boolean;
  onNavigate: (href: string) => void;
  endMark?: (row: FeedRow) => ReactNode;
  attention?: FeedAttention | null;
}) {
  const { row } = shown;
  const [open, setOpen] = useState(false);
  const intent = useMemo(() => createDetailIntent(setOpen, timers), [timers]);
  useEffect(() => () => intent.dispose(), [intent]);
  const target = row.href ?? (row.subject?.userId ? profileHref(context, row.subject.userId) : null);
  const actions: ObjectAction[] = [];
  if (row.href) {
    const href = row.href;
    actions.push({ id: 'open', label: 'Open', onSelect: () => onNavigate(href) });
    actions.push({
      id: 'copy-link',
      label: 'Copy share URL',
      onSelect: () => void navigator.clipboard?.writeText(WEB_ORIGIN + href).then(() => toast.success('Share URL copied'), () => {}),
    });
  }
  if (row.objectId) {
    const id = row.objectId;
    actions.push({ id: 'copy-reference', label: 'Copy reference', onSelect: () => void navigator.clipboard?.writeText(id).then(() => toast.success('Reference copied'), () => {}) });
  }
  const attentionType = attention && row.objectId && !row.deleted ? attentionTypeOf(row.objectKind) : null;
  const menu =
    attention && attentionType && row.objectId
      ? withAttentionEntries(
          actions,
          attentionMenuEntries(
            attentionType,
            resolveAttentionStatus({ lane: attention.statuses.get(row.objectId), laneReported: attention.reported }),
            (status) => attention.write(row.objectId!, status),
          ),
        )
      : actions;
  const end = endMark?.(row);
  const line = changedLine(row.changed);
  const button = (
    <button
      type="button"
      data-slot="feed-row"
      data-active={active || undefined}
      data-deleted={row.deleted || undefined}
      data-read={row.readState ?? undefined}
      aria-label={accessibleName(row, shown.group)}
      aria-current={active ? 'page' : undefined}
      className="feed-row"
      onPointerEnter={intent.enter}
      onPointerLeave={intent.leave}
      onFocus={intent.enter}
      onBlur={intent.leave}
      onClick={() => {
        intent.close();
        if (target) onNavigate(target);
      }}
    >
      <Glyph row={row} />
      <span className="feed-row-body">
        {/* The spaces between the lines keep their words apart for whatever
            reads the row's text as one string; the column does not draw them. */}
        <span className="feed-row-head">
          <span data-slot="feed-row-title" className="feed-row-title">
            {row.title}
          </span>
        </span>{' '}
        <span data-slot="feed-row-phrase" className="feed-muted">
          {rowLine(row)}
        </span>
        {row.summary || row.change ? (
          <>
            {' '}
            <span data-slot="feed-row-summary" className="feed-muted">
              {row.summary ?? row.change}
            </span>
          </>
        ) : null}
        {line ? (
          <>
            {' '}
            <span data-slot="feed-row-changed" className="feed-muted">
              {line}
            </span>
          </>
        ) : null}
      </span>
    </button>
  );
  return (
    <HoverCard
      open={open}
      // The card keeps its own timing: a close the primitive asks for waits
      // like any other leave, so the pointer can still reach the card.
      onOpenChange={(next) => {
        if (!next) intent.leave();
      }}
      trigger={
        <div data-slot="feed-row-wrap" className="feed-row-wrap" onPointerEnter={intent.enter} onPointerLeave={intent.leave}>
          {menu.length > 0 ? (
            <ObjectActionsMenu name={row.title} actions={menu}>
              {button}
            </ObjectActionsMenu>
          ) : (
            button
          )}
          {/* Beside the button, not in it: the row's name already says who, and
              a picture's initials are no part of what a person would call it. */}
          <span className="feed-row-end" aria-hidden="true">
            {row.readState === 'unread' ? <span data-slot="feed-unread-dot" className="feed-unread-dot" /> : null}
            {end ?? (
              <>
                {row.otherActorCount > 0 ? <span className="feed-muted">+{row.otherActorCount}</span> : null}
                {row.actorHidden || shown.avatarHidden ? null : <ActorAvatar row={row} tarvelName={context.tarvel.name} />}
              </>
            )}
          </span>
        </div>
      }
    >
      <div onPointerEnter={intent.enter} onPointerLeave={intent.leave}>
        <DetailCard row={row} context={context} now={now} onNavigate={onNavigate} loadActivity={loadActivity} />
      </div>
    </HoverCard>
  );
}

function useCurrentLocation(path?: string, search?: string): { path: string; search: string } {
  const routed = useContext(UNSAFE_LocationContext) as { location?: { pathname: string; search: string } } | null;
  const location = routed?.location;
  return {
    path: path ?? location?.pathname ?? (typeof window === 'undefined' ? '/' : window.location.pathname),
    search: search ?? location?.search ?? (typeof window === 'undefined' ? '' : window.location.search),
  };
}

function useMinuteClock(now: () => number, timers: DelayTimers): number {
  const [time, setTime] = useState(now);
  useEffect(() => {
    let handle: unknown = null;
    const tick = () => {
      setTime(now());
      handle = timers.setTimeout(tick, SECTIONS_REFRESH_MS);
    };
    handle = timers.setTimeout(tick, SECTIONS_REFRESH_MS);
    return () => timers.clearTimeout(handle);
  }, [now, timers]);
  return time;
}

function FeedBody(props: TarvelActivityFeedProps) {
  const environment = useRelayEnvironment();
  const frame = useOptionalWorkspaceFrame();
  const navigation = useOptionalNavigation();
  const [services] = useState(() => props.services ?? relayFeedServices(environment));
  const timers = props.timers ?? realTimers;
  const [clock] = useState(() => props.now ?? (() => Date.now()));
  const feed = useTarvelFeedStore(props.tarvelId, services);
  const now = useMinuteClock(clock, timers);
  const here = useCurrentLocation(props.currentPath, props.currentSearch);
  const viewerId = props.viewer ? props.viewer.userId : (frame?.identity?.userId ?? null);
  const viewerName = props.viewer ? props.viewer.displayName : (frame?.identity?.displayName ?? null);
  const route = props.tarvelRoute ?? props.tarvelId;
  const context = useMemo<FeedContext>(
    () => ({
      workspace: props.workspace,
      tarvel: { id: props.tarvelId, route, name: props.tarvelName ?? route },
      viewer: { userId: viewerId, displayName: viewerName },
      members: new Map((props.members ?? []).map((m) => [m.id, m])),
    }),
    [props.workspace, props.tarvelId, route, props.tarvelName, props.members, viewerId, viewerName],
  );
  const needsYou = useNeedsYou();
  const requests = props.requests ?? needsYou?.items ?? NO_REQUESTS;
  const loadActivity = props.loadObjectActivity ?? needsYou?.loadObjectActivity ?? null;
  const laneGroups = useFeedWorkGroups(props.tarvelId);
  const workGroupOf = props.workGroupOf ?? laneGroups;
  const laneAttention = useFeedAttention();
  const attention = props.attention === undefined ? laneAttention : props.attention;
  const sections = useMemo(() => {
    const rows = mergeRows(foldBotRuns(withRequests(feed.rows.map((entry) => rowOf(entry, context)), requests, context)));
    return sectionRows(rows, now, workGroupOf);
  }, [feed.rows, requests, context, now, workGroupOf]);
  const onNavigate = props.onNavigate ?? ((href: string) => navigation?.navigate(href));
  const onSignalKeys = useRef(props.onSignalKeys);
  onSignalKeys.current = props.onSignalKeys;
  useEffect(() => {
    onSignalKeys.current?.({ pinsSignalKey: feed.pinsSignalKey, pagesSignalKey: feed.pagesSignalKey });
  }, [feed.pinsSignalKey, feed.pagesSignalKey]);

  if (sections.length === 0) {
    if (feed.loading) {
      return (
        <div data-slot="feed-loading" role="status" aria-label="Loading activity" className="feed-placeholder">
          {[0, 1, 2, 3, 4].map((i) => (
            <Skeleton key={i} className="feed-placeholder-line" />
          ))}
        </div>
      );
    }
    if (feed.error) {
      return (
        <div data-slot="feed-error" role="alert" className="feed-state">
          <p>{FEED_ERROR_TEXT}</p>
          <Button variant="outline" size="sm" onClick={feed.refresh}>
            Retry
          </Button>
        </div>
      );
    }
    return (
      <p data-slot="feed-empty" className="feed-state feed-muted">
        {FEED_EMPTY_TEXT}
      </p>
    );
  }
  return (
    <div data-slot="feed-sections">
      {sections.map((section) => (
        <section key={section.label} data-slot="feed-section" aria-label={section.label} className="feed-section">
          <h4 className="feed-section-label">{section.label}</h4>
          {section.runs.map((run, i) => (
            <div key={i} data-slot="feed-run" data-spaced={run.spaced || undefined} className="feed-run">
              {run.label ? <div className="feed-run-label">{run.label}</div> : null}
              {run.rows.map((shown) => (
                <Row
                  key={shown.row.key}
                  shown={shown}
                  context={context}
                  now={now}
                  timers={timers}
                  active={isActiveLink(shown.row.href, here.path, here.search)}
                  onNavigate={onNavigate}
                  endMark={props.endMark}
                  attention={attention}
                  loadActivity={loadActivity}
                />
              ))}
            </div>
          ))}
        </section>
      ))}
    </div>
  );
}

// A failure while drawing the block stays inside it, with a way to try again.
export class FeedBlockBoundary extends Component<{ label: string; compact?: boolean; children: ReactNode }, { failed: boolean; attempt: number }> {
  state = { failed: false, attempt: 0 };

  static getDerivedStateFromError(): Partial<{ failed: boolean }> {
    return { failed: true };
  }

  componentDidCatch(error: unknown, info: ErrorInfo): void {
    console.error('[tarvel-feed] ' + this.props.label + ' failed to render', error, info.componentStack);
  }

  render(): ReactNode {
    const retry = () => this.setState((s) => ({ failed: false, attempt: s.attempt + 1 }));
    if (this.state.failed) {
      const text = this.props.label + ' couldn’t load';
      return this.props.compact ? (
        <Button variant="ghost" size="sm" onClick={retry}>
          {text}. Retry
        </Button>
      ) : (
        <div role="alert" className="feed-state">
          <p>{text}</p>
          <Button variant="outline" size="sm" onClick={retry}>
            Retry
          </Button>
        </div>
      );
    }
    return <ErrorFree key={this.state.attempt}>{this.props.children}</ErrorFree>;
  }
}

function ErrorFree({ children }: { children: ReactNode }) {
  return <>{children}</>;
}

export function TarvelActivityFeed(props: TarvelActivityFeedProps) {
  const label = props.inline === false ? 'Activity' : 'Recent Activity';
  const heading = useId();
  return (
    <section data-slot="tarvel-activity-feed" aria-labelledby={heading} className="feed">
      <h3 id={heading} className="feed-heading">
        {label}
      </h3>
      <FeedBlockBoundary label={label}>
        <FeedBody key={props.tarvelId} {...props} />
      </FeedBlockBoundary>
    </section>
  );
}
