// The calendar grid with its toolbar, the "Finding a time" strip, the
// preview and quick-creation popovers, the context menu, and dragging with
// rollback. Which entries show and how comes from the placement rules; this
// wires them to the grid library, which loads with this module.
import FullCalendar from '@fullcalendar/react';
import dayGridPlugin from '@fullcalendar/react/daygrid';
import interactionPlugin from '@fullcalendar/react/interaction';
import listPlugin from '@fullcalendar/react/list';
import timeGridPlugin from '@fullcalendar/react/timegrid';
import classicThemePlugin from '@fullcalendar/react/themes/classic';
import '@fullcalendar/react/skeleton.css';
import '@fullcalendar/react/themes/classic/theme.css';
import '@fullcalendar/react/themes/classic/palette.css';
import type { CalendarRef, DateSelectInfo, DatesSetInfo, EventClickInfo, EventDropInfo, EventResizeDoneInfo } from '@fullcalendar/react';
import { format } from 'date-fns';
import { Bot, CalendarPlus, Clock, ListTodo, Plus } from 'lucide-react';
import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { Badge, Button, Dialog, Input, Sheet, Switch, cx, toast } from '@ground/kit/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { DeleteEventDialog, type DeleteRequest } from './DeleteEventDialog.tsx';
import { copyableEventLink } from './links.ts';
import { canRespond, entryColours, isJoinable, meetingLine, placeEvents, responseLabel, viewerResponse, type GridEntry, type PendingReschedule } from './placement.ts';
import type { DeleteScope } from './services.ts';
import { isBotEvent, isTaskEvent, type CalendarEventData } from './types.ts';
import { initialView, isTimeGrid, keepVisibleDate, NARROW_VIEWS, NARROW_WIDTH, persistView, takeVisibleDate, VIEW_LABELS, WIDE_VIEWS, type CalendarViewName } from './views.ts';
import { effectiveVisibility, scrollTime, visibleHours, type HourVisibility, type WorkingHours } from './working-hours.ts';
import './calendar.css';

export interface RescheduleRequest {
  event: CalendarEventData;
  startAt: string;
  endAt: string;
  allDay: boolean;
}

export interface QuickCreateRequest {
  title: string;
  startAt: string;
  endAt: string;
  allDay: boolean;
}

export interface CalendarViewProps {
  events: readonly CalendarEventData[];
  loading?: boolean;
  readOnly?: boolean;
  showNewEventButton?: boolean;
  availableViews?: CalendarViewName[];
  defaultView?: CalendarViewName;
  persistView?: boolean;
  storageKey?: string;
  onCreate?: (request: QuickCreateRequest) => Promise<void>;
  onEventReschedule?: (request: RescheduleRequest) => Promise<void>;
  onDelete?: (event: CalendarEventData, scope: DeleteScope, occurrenceStartAt: string | null) => Promise<void>;
  onOpenMeeting?: (event: CalendarEventData) => void;
  onOpenTarvelTriggers?: (event: CalendarEventData) => void;
  onRespondToEvent?: (event: CalendarEventData, responseStatus: string) => Promise<void>;
  onViewEvent?: (event: CalendarEventData, occurrenceStartAt: string | null) => void;
  onCreateEventRequest?: (start: Date | null, end: Date | null) => void;
  onEditEventRequest?: (event: CalendarEventData, occurrenceStartAt: string | null) => void;
  onVisibleRangeChange?: (range: { start: Date; end: Date; viewType: string }) => void;
  onSelectedEventChange?: (eventId: string | null) => void;
  // An event whose sheet opens once it is among the events.
  selectedEventId?: string | null;
  workspace: string;
  userId: string | null;
  includePublicAccountEvents?: boolean;
  onIncludePublicAccountEventsChange?: (include: boolean) => void;
  workingHours?: WorkingHours | null;
  hourVisibility?: HourVisibility;
  onOpenFeed?: () => void;
  // The page's clock; the grid reads it again every minute.
  now?: () => Date;
}

interface Anchor {
  x: number;
  y: number;
}

// A popover 320 pixels wide, 8 pixels from the pointer and 12 inside the window.
function placeAt(anchor: Anchor, height: number): { left: number; top: number } {
  const width = 320;
  const left = Math.max(12, Math.min(anchor.x + 8, window.innerWidth - width - 12));
  const top = Math.max(12, Math.min(anchor.y + 8, window.innerHeight - height - 12));
  return { left, top };
}

function useOutsideClose(open: boolean, ref: React.RefObject<HTMLElement | null>, close: () => void) {
  useEffect(() => {
    if (!open) return;
    const down = (e: PointerEvent) => {
      if (ref.current && !ref.current.contains(e.target as Node)) close();
    };
    const key = (e: KeyboardEvent) => {
      if (e.key === 'Escape') close();
    };
    document.addEventListener('pointerdown', down, true);
    document.addEventListener('keydown', key);
    return () => {
      document.removeEventListener('pointerdown', down, true);
      document.removeEventListener('keydown', key);
    };
  }, [open, ref, close]);
}

function useNarrow(): boolean {
  const [narrow, setNarrow] = useState(() => typeof window !== 'undefined' && window.innerWidth < NARROW_WIDTH);
  useEffect(() => {
    const check = () => setNarrow(window.innerWidth < NARROW_WIDTH);
    window.addEventListener('resize', check);
    return () => window.removeEventListener('resize', check);
  }, []);
  return narrow;
}

function timeSpan(start: Date, end: Date, allDay: boolean): string {
  if (allDay) return format(start, 'EEE, MMM d') + ' · All day';
  return format(start, 'EEE, MMM d · h:mm a') + ' – ' + format(end, 'h:mm a');
}

function TarvelMark({ event }: { event: CalendarEventData }) {
  const tarvel = event.tarvel;
  if (!tarvel) return null;
  const logo = tarvel.side === 'guest' ? tarvel.hostAccount?.logoUrl : null;
  return (
    <span className="cal-tarvel-mark" aria-hidden="true">
      {logo ? <img src={logo} alt="" width={12} height={12} /> : null}
      {tarvel.iconReaction?.emojiNative ?? '#'}
    </span>
  );
}

const RESPONSES: [string, string][] = [
  ['accepted', 'Yes'],
  ['tentative', 'Maybe'],
  ['declined', 'No'],
];

function ResponseControl({ event, userId, onRespond }: { event: CalendarEventData; userId: string | null; onRespond?: CalendarViewProps['onRespondToEvent'] }) {
  const [choice, setChoice] = useState<string | null>(() => viewerResponse(event, userId));
  const [error, setError] = useState<string | null>(null);
  if (!onRespond || !canRespond(event, userId)) return null;
  const choose = (status: string) => {
    const before = choice;
    setChoice(status);
    setError(null);
    onRespond(event, status).catch(() => {
      setChoice(before);
      setError('Could not save your RSVP.');
    });
  };
  return (
    <div className="cal-rsvp" role="group" aria-label="Going?">
      <span>Going?</span>
      {RESPONSES.map(([status, label]) => (
        <Button key={status} size="xs" variant={choice === status ? 'default' : 'outline'} aria-pressed={choice === status} onClick={() => choose(status)}>
          {label}
        </Button>
      ))}
      {error ? <p role="alert">{error}</p> : null}
    </div>
  );
}

// What the preview and the event sheet show of an event, with its actions.
function EventDetails({ entry, props, now, withTitle, more }: { entry: GridEntry; props: CalendarViewProps; now: Date; withTitle: boolean; more?: ReactNode }) {
  const { event } = entry;
  const bot = isBotEvent(event);
  const task = isTaskEvent(event);
  const joinable = isJoinable(event, entry.start, entry.end, now);
  const attendees = event.attendees ?? [];
  const trigger = event.tarvelAiTrigger;
  return (
    <>
      {withTitle ? <h3>{entry.title}</h3> : null}
      <p className="cal-muted">{timeSpan(entry.start, entry.end, entry.allDay)}</p>
      <div className="cal-badges">
        {bot ? <Badge variant="secondary">Bot</Badge> : null}
        {task ? <Badge variant="secondary">{event.todoTask?.completed ? 'Done' : 'Task'}</Badge> : null}
      </div>
      <ResponseControl event={event} userId={props.userId} onRespond={props.onRespondToEvent} />
      {bot ? (
        <div className="cal-trigger-card">
          <Badge variant="outline">Read only</Badge>
          <p>{trigger?.summary || trigger?.event?.detail ? [trigger?.summary, trigger?.event?.detail].filter(Boolean).join(' · ') : 'Scheduled bot'}</p>
        </div>
      ) : null}
      {task && event.todoTask?.dueAt ? <p>{'Due ' + format(new Date(event.todoTask.dueAt), 'MMM d, yyyy') + ' · ' + (event.todoTask.todoListTitle ?? '')}</p> : null}
      {withTitle ? null : event.tarvel ? <p>{'#' + (event.tarvel.displayName || event.tarvel.name)}</p> : null}
      {withTitle ? null : event.description ? <p className="cal-sheet-description">{event.description}</p> : null}
      {event.location ? <p>{event.location}</p> : null}
      {attendees.length > 0 ? (
        <ul className="cal-attendees">
          {attendees.slice(0, 4).map((a) => (
            <li key={a.id}>
              {a.user?.displayName ?? a.externalUser?.displayName ?? a.externalUser?.email ?? 'Guest'} <span className="cal-muted">{responseLabel(a.responseStatus)}</span>
            </li>
          ))}
          {attendees.length > 4 ? <li>{'+' + (attendees.length - 4) + ' more'}</li> : null}
        </ul>
      ) : null}
      <p className="cal-meeting-line">{meetingLine(event, joinable)}</p>
      <div className="cal-actions">
        {joinable && !bot && !task && props.onOpenMeeting ? (
          <Button size="sm" onClick={() => props.onOpenMeeting?.(event)}>
            Quick join
          </Button>
        ) : null}
        {bot && props.onOpenTarvelTriggers ? (
          <Button size="sm" variant="outline" onClick={() => props.onOpenTarvelTriggers?.(event)}>
            Open Tarvel bots
          </Button>
        ) : null}
        <Button size="sm" variant="outline" onClick={() => props.onViewEvent?.(event, entry.occurrenceStartAt)}>
          {bot ? 'View bot schedule' : task ? 'Open task' : 'View event'}
        </Button>
        {more}
      </div>
    </>
  );
}

function Preview({ entry, anchor, props, now, close }: { entry: GridEntry; anchor: Anchor; props: CalendarViewProps; now: Date; close: () => void }) {
  const ref = useRef<HTMLDivElement>(null);
  useOutsideClose(true, ref, close);
  return (
    <div ref={ref} className="cal-popover" role="dialog" aria-label={entry.title} style={placeAt(anchor, 260)}>
      <EventDetails entry={entry} props={props} now={now} withTitle />
    </div>
  );
}

// The event sheet's read view: the event beside the calendar, with the way
// to its page, to editing it and to its meeting.
function EventSheet({ entry, props, now, close }: { entry: GridEntry; props: CalendarViewProps; now: Date; close: () => void }) {
  const editable = entry.editable || (entry.event.canEdit !== false && !isBotEvent(entry.event) && !isTaskEvent(entry.event));
  return (
    <Sheet open onOpenChange={(open) => !open && close()} title={entry.title} className="cal-event-sheet">
      <div className="cal-sheet-body" data-event-sheet={entry.eventId}>
        <EventDetails
          entry={entry}
          props={props}
          now={now}
          withTitle={false}
          more={
            editable && props.onEditEventRequest ? (
              <Button size="sm" variant="outline" onClick={() => (close(), props.onEditEventRequest?.(entry.event, entry.occurrenceStartAt))}>
                Edit
              </Button>
            ) : null
          }
        />
      </div>
    </Sheet>
  );
}

function QuickCreate({ range, anchor, onCreate, onMore, close }: {
  range: { start: Date; end: Date; allDay: boolean };
  anchor: Anchor;
  onCreate: NonNullable<CalendarViewProps['onCreate']>;
  onMore: () => void;
  close: () => void;
}) {
  const ref = useRef<HTMLFormElement>(null);
  const [title, setTitle] = useState('');
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState<string | null>(null);
  useOutsideClose(true, ref, close);
  const save = () => {
    setSaving(true);
    setError(null);
    onCreate({ title: title.trim(), startAt: range.start.toISOString(), endAt: range.end.toISOString(), allDay: range.allDay }).then(close, () => {
      setSaving(false);
      setError("Couldn't create the event. Try again.");
    });
  };
  return (
    <form
      ref={ref}
      className="cal-popover"
      aria-label="Quick event"
      style={placeAt(anchor, 180)}
      onSubmit={(e) => {
        e.preventDefault();
        save();
      }}
    >
      <Input autoFocus aria-label="Add title" placeholder="Add title" value={title} onChange={(e) => setTitle(e.target.value)} />
      <p className="cal-muted">{timeSpan(range.start, range.end, range.allDay)}</p>
      {error ? <p role="alert">{error}</p> : null}
      <div className="cal-actions">
        <Button type="button" variant="ghost" size="sm" onClick={onMore}>
          More options
        </Button>
        <Button type="submit" size="sm" disabled={saving || title.trim() === ''}>
          {saving ? 'Saving…' : 'Save'}
        </Button>
      </div>
    </form>
  );
}

interface MenuState {
  entry: GridEntry;
  anchor: Anchor;
}

function EventMenu({ menu, narrow, props, close, onDelete, onDetails }: { menu: MenuState; narrow: boolean; props: CalendarViewProps; close: () => void; onDelete: (entry: GridEntry) => void; onDetails: (entry: GridEntry) => void }) {
  const ref = useRef<HTMLDivElement>(null);
  useOutsideClose(!narrow, ref, close);
  const { entry } = menu;
  const editable = entry.event.canEdit !== false && !isBotEvent(entry.event) && !isTaskEvent(entry.event);
  const copy = (text: string) => {
    void navigator.clipboard?.writeText(text).catch(() => undefined);
    close();
  };
  const items: [string, () => void][] = [
    ['View details', () => (close(), onDetails(entry))],
    ['Copy event link', () => copy(copyableEventLink(WEB_ORIGIN, props.workspace, entry.eventId, entry.start.toISOString()))],
    ['Copy event title', () => copy(entry.event.title ?? '')],
    ...(editable
      ? ([
          ['Edit', () => (close(), props.onEditEventRequest?.(entry.event, entry.occurrenceStartAt))],
          ['Delete', () => (close(), onDelete(entry))],
        ] as [string, () => void][])
      : []),
  ];
  const list = (
    <div role="menu" aria-label="Event actions">
      {items.map(([label, run]) => (
        <button key={label} type="button" role="menuitem" className="cal-menu-item" onClick={run}>
          {label}
        </button>
      ))}
    </div>
  );
  if (narrow) {
    return (
      <Dialog open onOpenChange={(open) => !open && close()} title={entry.event.title?.trim() || 'Event'} className="cal-bottom-sheet">
        {list}
      </Dialog>
    );
  }
  return (
    <div ref={ref} className="cal-popover cal-menu" style={placeAt(menu.anchor, 200)}>
      {list}
    </div>
  );
}

// A timed entry of the time grid at least this long is tall enough for a
// wrapped title with its time under it; a shorter one is a single line.
const BLOCK_MINUTES = 30;

// `block`: a timed entry of the time grid, drawn as a block its length.
function EntryContent({ entry, timeText, block }: { entry: GridEntry; timeText: string; block: boolean }) {
  const { event } = entry;
  return (
    <span className={block ? 'cal-entry-content cal-entry-block' : 'cal-entry-content'}>
      <span className="cal-entry-head">
        <TarvelMark event={event} />
        {isBotEvent(event) ? <Bot aria-label="Bot" size={12} /> : null}
        {isTaskEvent(event) ? <ListTodo aria-label="Task" size={12} /> : null}
        <span className="cal-entry-title">{entry.title}</span>
      </span>
      {entry.timeLabel ?? timeText ? <span className="cal-entry-time">{entry.timeLabel ?? timeText}</span> : null}
    </span>
  );
}

export default function CalendarView(props: CalendarViewProps) {
  const { events, loading, readOnly, userId, workingHours } = props;
  const now = useMemo(() => props.now ?? (() => new Date()), [props.now]);
  const narrow = useNarrow();
  const available = props.availableViews ?? (narrow ? NARROW_VIEWS : WIDE_VIEWS);
  const key = props.persistView === false ? null : (props.storageKey ?? null);
  const [view, setView] = useState<CalendarViewName>(() => initialView(available, narrow ? 'listWeek' : (props.defaultView ?? 'timeGridWeek'), key));
  const [range, setRange] = useState<{ start: Date; end: Date; title: string } | null>(null);
  const [initialDate] = useState(() => takeVisibleDate(key) ?? now());
  const calendar = useRef<CalendarRef>(null);
  const [pending, setPending] = useState<Map<string, PendingReschedule>>(new Map());
  const [hidden, setHidden] = useState<Set<string>>(new Set());
  const [preview, setPreview] = useState<{ entry: GridEntry; anchor: Anchor } | null>(null);
  const [quick, setQuick] = useState<{ range: { start: Date; end: Date; allDay: boolean }; anchor: Anchor } | null>(null);
  const [menu, setMenu] = useState<MenuState | null>(null);
  const [deleting, setDeleting] = useState<DeleteRequest | null>(null);
  const [clock, setClock] = useState(() => now());
  const [visibilityChoice, setVisibilityChoice] = useState<HourVisibility | null>(null);
  const pointer = useRef<Anchor>({ x: 0, y: 0 });
  const closingPreview = useRef<string | null>(null);
  const hoverTimer = useRef<number | undefined>(undefined);
  const [hover, setHover] = useState<{ entry: GridEntry; anchor: Anchor } | null>(null);

  useEffect(() => {
    const timer = window.setInterval(() => setClock(now()), 60_000);
    return () => window.clearInterval(timer);
  }, [now]);

  // A pending reschedule ends once the service answers with its times.
  useEffect(() => {
    setPending((current) => {
      if (current.size === 0) return current;
      const next = new Map(current);
      for (const event of events) {
        const moved = next.get(event.id);
        if (moved && event.startAt && event.endAt && Date.parse(event.startAt) === Date.parse(moved.startAt) && Date.parse(event.endAt) === Date.parse(moved.endAt)) next.delete(event.id);
      }
      return next.size === current.size ? current : next;
    });
    // A previewed event that disappeared closes its preview.
    setPreview((current) => (current && !events.some((e) => e.id === current.entry.eventId) ? null : current));
  }, [events]);

  const placement = useMemo(
    () => placeEvents({ events, rangeStart: range?.start ?? new Date(0), rangeEnd: range?.end ?? new Date(8.64e15), viewerId: userId, pending, hidden }),
    [events, range, userId, pending, hidden],
  );
  const byKey = useMemo(() => new Map(placement.entries.map((e) => [e.key, e])), [placement]);

  // The event sheet, by the key of the entry it shows: it follows the
  // entry's newer copies and closes when the entry goes.
  const [sheetKey, setSheetKey] = useState<string | null>(null);
  const sheetEntry = sheetKey ? (byKey.get(sheetKey) ?? null) : null;
  const openSheet = (entry: GridEntry) => {
    setPreview(null);
    setSheetKey(entry.key);
    props.onSelectedEventChange?.(entry.eventId);
  };
  const closeSheet = () => {
    setSheetKey(null);
    props.onSelectedEventChange?.(null);
  };
  useEffect(() => {
    if (sheetKey && !byKey.has(sheetKey) && !loading) setSheetKey(null);
  }, [byKey, sheetKey, loading]);
  const selectedOnce = useRef<string | null>(null);
  useEffect(() => {
    const wanted = props.selectedEventId ?? null;
    if (!wanted || selectedOnce.current === wanted) return;
    const found = placement.entries.find((e) => e.eventId === wanted);
    if (!found) return;
    selectedOnce.current = wanted;
    openSheet(found);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [props.selectedEventId, placement]);

  const preference = props.hourVisibility ?? 'all';
  const shownVisibility: HourVisibility =
    visibilityChoice ?? (range ? effectiveVisibility({ preference, hours: workingHours ?? null, now: clock, rangeStart: range.start, rangeEnd: range.end }) : preference);
  const currentDay = range ? range.start.getDay() : initialDate.getDay();
  const hours = visibleHours({ view, visibility: shownVisibility, hours: workingHours ?? null, day: currentDay });
  const hasHours = !!workingHours && workingHours.windows.length > 0;
  const outOfHoursNow = hasHours && preference === 'working' && shownVisibility === 'all' && visibilityChoice === null;

  // The grid takes new visible hours and hidden days only when it mounts
  // again, at the date it showed.
  const shownDate = useRef<Date>(initialDate);
  const gridKey = hours.slotMinTime + '-' + hours.slotMaxTime + '-' + (view === 'timeGridWeek' ? hours.hiddenDays.join('') : '');
  const api = () => calendar.current?.getApi();

  // The week or day opens an hour before now, and again on each move to
  // other days, until the person scrolls the grid themselves.
  const opening = scrollTime(clock, hours);
  const openingNow = useRef(opening);
  openingNow.current = opening;
  const followOpening = useRef(true);
  const leaveOpening = () => {
    followOpening.current = false;
  };
  useEffect(() => {
    if (followOpening.current && isTimeGrid(view)) calendar.current?.getApi().scrollToTime(openingNow.current);
  }, [range?.start.getTime(), view, gridKey]);
  const changeView = (next: CalendarViewName) => {
    setView(next);
    if (key) persistView(key, next);
    api()?.changeView(next, shownDate.current);
  };

  const onDatesSet = useCallback(
    (info: DatesSetInfo) => {
      setRange({ start: info.view.activeStart, end: info.view.activeEnd, title: info.view.title });
      followOpening.current = true;
      keepVisibleDate(key, info.view.currentStart);
      // Today while the range holds it, else the range's first day.
      const today = now();
      shownDate.current = today >= info.view.activeStart && today < info.view.activeEnd ? today : info.view.currentStart;
      props.onVisibleRangeChange?.({ start: info.view.activeStart, end: info.view.activeEnd, viewType: info.view.type });
    },
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [key, now, props.onVisibleRangeChange],
  );

  const reschedule = (entry: GridEntry, start: Date | null, end: Date | null, allDay: boolean, revert: () => void) => {
    if (!start || !props.onEventReschedule) return revert();
    const length = entry.end.getTime() - entry.start.getTime();
    const change = { startAt: start.toISOString(), endAt: (end ?? new Date(start.getTime() + length)).toISOString(), allDay };
    setPending((current) => new Map(current).set(entry.eventId, change));
    props.onEventReschedule({ event: entry.event, ...change }).catch(() => {
      setPending((current) => {
        const next = new Map(current);
        next.delete(entry.eventId);
        return next;
      });
      revert();
    });
  };

  const requestDelete = (entry: GridEntry) => setDeleting({ event: entry.event, occurrenceStartAt: entry.occurrenceStartAt });
  const confirmDelete = async (request: DeleteRequest, scope: DeleteScope) => {
    const series = !request.event.recurrence || scope === 'series';
    if (series) setHidden((current) => new Set(current).add(request.event.id));
    try {
      await props.onDelete?.(request.event, request.event.recurrence ? scope : 'series', request.event.recurrence ? request.occurrenceStartAt : null);
    } catch (error) {
      if (series) {
        setHidden((current) => {
          const next = new Set(current);
          next.delete(request.event.id);
          return next;
        });
      }
      toast.error(error instanceof Error && error.message ? error.message : 'Could not delete the event.');
    }
  };

  const onSelect = (info: DateSelectInfo) => {
    api()?.unselect();
    if (readOnly) return;
    if (preview || quick) {
      setPreview(null);
      setQuick(null);
      return;
    }
    if (!narrow && props.onCreate) setQuick({ range: { start: info.start, end: info.end, allDay: info.allDay }, anchor: { ...pointer.current } });
    else props.onCreateEventRequest?.(info.start, info.end);
  };

  const onEventClick = (info: EventClickInfo) => {
    info.jsEvent.preventDefault();
    if (loading) return;
    const entry = byKey.get(info.event.id);
    if (!entry) return;
    if (closingPreview.current === entry.key) {
      closingPreview.current = null;
      return;
    }
    if (narrow) {
      if (isBotEvent(entry.event)) props.onOpenTarvelTriggers?.(entry.event);
      else props.onViewEvent?.(entry.event, entry.occurrenceStartAt);
      return;
    }
    setHover(null);
    setPreview({ entry, anchor: { x: info.jsEvent.clientX, y: info.jsEvent.clientY } });
    props.onSelectedEventChange?.(entry.eventId);
  };

  // Touch: a swipe of more than 50 pixels moves the period; a hold opens the menu.
  const touch = useRef<{ x: number; y: number; timer: number | undefined } | null>(null);
  const onTouchStart = (e: React.TouchEvent) => {
    const t = e.touches[0];
    const target = (e.target as HTMLElement).closest('[data-entry-key]');
    const timer = target
      ? window.setTimeout(() => {
          const entry = byKey.get(target.getAttribute('data-entry-key') ?? '');
          if (entry) setMenu({ entry, anchor: { x: t.clientX, y: t.clientY } });
        }, 500)
      : undefined;
    touch.current = { x: t.clientX, y: t.clientY, timer };
  };
  const onTouchEnd = (e: React.TouchEvent) => {
    const start = touch.current;
    touch.current = null;
    if (!start) return;
    window.clearTimeout(start.timer);
    const t = e.changedTouches[0];
    const dx = t.clientX - start.x;
    const dy = t.clientY - start.y;
    if (narrow && Math.abs(dx) > 50 && Math.abs(dx) > Math.abs(dy)) {
      if (dx > 0) api()?.prev();
      else api()?.next();
    }
  };
  const onTouchMove = () => {
    if (touch.current) window.clearTimeout(touch.current.timer);
  };

  const gridEvents = useMemo(
    () =>
      placement.entries.map((entry) => ({
        id: entry.key,
        title: entry.title,
        start: entry.start,
        end: entry.end,
        allDay: entry.allDay,
        editable: !readOnly && entry.editable,
        classNames: entry.classNames,
        ...entryColours(entry.color, entry.allDay),
      })),
    [placement, readOnly],
  );

  const outOfHoursTitle = outOfHoursNow ? "You're out of hours" : shownVisibility === 'working' ? 'Show out-of-hours time' : 'Show working hours only';

  return (
    <div
      className={cx('cal-view', narrow && 'cal-view-narrow')}
      data-view={view}
      onPointerMove={(e) => (pointer.current = { x: e.clientX, y: e.clientY })}
      onPointerDown={(e) => {
        pointer.current = { x: e.clientX, y: e.clientY };
        // A click on the previewed entry only closes its preview.
        const key = (e.target as HTMLElement).closest('[data-entry-key]')?.getAttribute('data-entry-key');
        closingPreview.current = preview && key === preview.entry.key ? key : null;
      }}
      onTouchStart={onTouchStart}
      onTouchMove={onTouchMove}
      onTouchEnd={onTouchEnd}
    >
      <div className="cal-toolbar" role="toolbar" aria-label="Calendar">
        <Button size="sm" variant="outline" onClick={() => api()?.today()}>
          Today
        </Button>
        <Button size="sm" variant="ghost" aria-label="Previous" onClick={() => api()?.prev()}>
          ‹
        </Button>
        <Button size="sm" variant="ghost" aria-label="Next" onClick={() => api()?.next()}>
          ›
        </Button>
        {narrow ? (
          <button type="button" className="cal-title" onClick={() => api()?.today()}>
            {range?.title}
          </button>
        ) : (
          <h2 className="cal-title">{range?.title}</h2>
        )}
        <span className="cal-toolbar-gap" />
        {isTimeGrid(view) && hasHours ? (
          <Button
            size="sm"
            variant={shownVisibility === 'all' ? 'secondary' : 'outline'}
            title={outOfHoursTitle}
            aria-pressed={shownVisibility === 'all'}
            onClick={() => setVisibilityChoice(shownVisibility === 'all' ? 'working' : 'all')}
          >
            <Clock size={14} aria-hidden="true" /> Out of hours
          </Button>
        ) : null}
        {props.onIncludePublicAccountEventsChange ? (
          <label className="cal-switch">
            <Switch checked={props.includePublicAccountEvents === true} onCheckedChange={(v: boolean) => props.onIncludePublicAccountEventsChange?.(v)} label="Public events" />
            Public events
            {loading ? <span role="status" aria-label="Loading calendar events" className="spinner" /> : null}
          </label>
        ) : loading ? (
          <span role="status" aria-label="Loading calendar events" className="spinner" />
        ) : null}
        {props.onOpenFeed ? (
          <Button size="sm" variant="outline" onClick={props.onOpenFeed}>
            <CalendarPlus size={14} aria-hidden="true" /> Subscribe
          </Button>
        ) : null}
        <div role="group" aria-label="View" className="cal-view-switch">
          {available.map((name) => (
            <Button key={name} size="sm" variant={view === name ? 'default' : 'ghost'} aria-pressed={view === name} onClick={() => changeView(name)}>
              {VIEW_LABELS[name]}
            </Button>
          ))}
        </div>
        {props.showNewEventButton !== false && !readOnly && !narrow ? (
          <Button size="sm" onClick={() => props.onCreateEventRequest?.(null, null)}>
            <Plus size={14} aria-hidden="true" /> New Event
          </Button>
        ) : null}
      </div>
      {placement.finding.length > 0 ? (
        <section className="cal-finding" aria-label="Finding a time">
          <h3>Finding a time</h3>
          <ul>
            {placement.finding.map((event) => (
              <li key={event.id}>
                <button type="button" onClick={() => props.onViewEvent?.(event, null)}>
                  <TarvelMark event={event} />
                  <span>{event.title?.trim() || 'Untitled'}</span>
                  <Badge variant="outline">Pick a time</Badge>
                </button>
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      <div
        className={cx('cal-grid', isTimeGrid(view) && 'cal-grid-time')}
        aria-busy={loading || undefined}
        onWheel={leaveOpening}
        onPointerDown={leaveOpening}
        onTouchStart={leaveOpening}
        onKeyDown={leaveOpening}
      >
        <FullCalendar
          key={gridKey}
          ref={calendar}
          plugins={[classicThemePlugin, dayGridPlugin, timeGridPlugin, listPlugin, interactionPlugin]}
          initialView={view}
          initialDate={shownDate.current}
          now={() => now()}
          firstDay={0}
          headerToolbar={false}
          height={isTimeGrid(view) ? '100%' : 'auto'}
          nowIndicator
          selectable={!readOnly}
          selectMirror
          editable={!readOnly}
          dayMaxEvents={narrow ? 2 : false}
          slotMinTime={hours.slotMinTime}
          slotMaxTime={hours.slotMaxTime}
          hiddenDays={view === 'timeGridWeek' ? hours.hiddenDays : []}
          scrollTime={opening}
          events={gridEvents}
          datesSet={onDatesSet}
          select={onSelect}
          eventClick={onEventClick}
          eventDrop={(info: EventDropInfo) => {
            const entry = byKey.get(info.event.id);
            if (entry) reschedule(entry, info.event.start, info.event.end, info.event.allDay, info.revert);
            else info.revert();
          }}
          eventResize={(info: EventResizeDoneInfo) => {
            const entry = byKey.get(info.event.id);
            if (entry) reschedule(entry, info.event.start, info.event.end, info.event.allDay, info.revert);
            else info.revert();
          }}
          eventDidMount={(info) => {
            const entry = byKey.get(info.event.id);
            info.el.setAttribute('data-entry-key', info.event.id);
            if (entry) {
              info.el.setAttribute('data-event-id', entry.eventId);
              info.el.setAttribute('data-minutes', String(Math.round((entry.end.getTime() - entry.start.getTime()) / 60_000)));
            }
            info.el.addEventListener('contextmenu', (e) => {
              if (narrow || !entry) return;
              e.preventDefault();
              setMenu({ entry, anchor: { x: e.clientX, y: e.clientY } });
            });
            info.el.addEventListener('mouseenter', (e) => {
              if (narrow || !entry) return;
              window.clearTimeout(hoverTimer.current);
              const anchor = { x: e.clientX, y: e.clientY };
              hoverTimer.current = window.setTimeout(() => setHover({ entry, anchor }), 300);
            });
            info.el.addEventListener('mouseleave', () => {
              window.clearTimeout(hoverTimer.current);
              setHover(null);
            });
          }}
          eventContent={(arg) => {
            const entry = byKey.get(arg.event.id);
            return entry ? <EntryContent entry={entry} timeText={arg.timeText} block={arg.view.type.startsWith('timeGrid') && !arg.event.allDay && entry.end.getTime() - entry.start.getTime() >= BLOCK_MINUTES * 60_000} /> : arg.event.title;
          }}
        />
      </div>
      {narrow && props.showNewEventButton !== false && !readOnly ? (
        <button type="button" className="cal-fab" aria-label="New event" onClick={() => props.onCreateEventRequest?.(null, null)}>
          <Plus aria-hidden="true" />
        </button>
      ) : null}
      {hover && !preview ? <HoverCard entry={hover.entry} anchor={hover.anchor} /> : null}
      {preview ? <Preview entry={preview.entry} anchor={preview.anchor} props={props} now={clock} close={() => (setPreview(null), props.onSelectedEventChange?.(null))} /> : null}
      {quick && props.onCreate ? (
        <QuickCreate
          range={quick.range}
          anchor={quick.anchor}
          onCreate={props.onCreate}
          onMore={() => {
            setQuick(null);
            props.onCreateEventRequest?.(quick.range.start, quick.range.end);
          }}
          close={() => setQuick(null)}
        />
      ) : null}
      {menu ? <EventMenu menu={menu} narrow={narrow} props={props} close={() => setMenu(null)} onDelete={requestDelete} onDetails={openSheet} /> : null}
      {sheetEntry ? <EventSheet entry={sheetEntry} props={props} now={clock} close={closeSheet} /> : null}
      <DeleteEventDialog request={deleting} onClose={() => setDeleting(null)} onConfirm={confirmDelete} />
    </div>
  );
}

function HoverCard({ entry, anchor }: { entry: GridEntry; anchor: Anchor }): ReactNode {
  const { event } = entry;
  const count = (event.attendees ?? []).length;
  return (
    <div className="cal-popover cal-hover" role="tooltip" style={placeAt(anchor, 160)}>
      <strong>{entry.title}</strong>
      <p className="cal-muted">{timeSpan(entry.start, entry.end, entry.allDay)}</p>
      {event.tarvel ? <p>{event.tarvel.displayName ?? event.tarvel.name}</p> : null}
      {event.description ? <p>{event.description}</p> : null}
      {event.location ? <p>{event.location}</p> : null}
      {count > 0 ? <p>{count === 1 ? '1 attendee' : count + ' attendees'}</p> : null}
    </div>
  );
}

