// An event's page at its tarvel's address (and at the workspace's, which
// moves it there): the event, its meeting and people, the meeting record of
// the chosen occurrence, and the event form in edit mode.
import { Component, startTransition, useCallback, useEffect, useMemo, useRef, useState, type ErrorInfo, type ReactNode } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link, useLocation, useNavigate, useParams } from 'react-router';
import { useOptionalWorkspaceFrame } from '@workspace/frame/index.ts';
import { Button, DropdownMenu, Spinner, toast, type MenuEntry } from '@ground/kit/index.ts';
import { useOptionalTarvelRoute } from '@workspace/tarvel/index.ts';
import { botsAddress, canonicalEventPath, EVENT_NOT_FOUND, eventProblem, eventsHome, occurrenceParam, tarvelContext, tarvelIdOf, withEdit } from './address.ts';
import { DeleteEventDialog, EventForm, recurrenceSummary, type CalendarEventData, type DeleteScope, type EventFormSubmit } from '@features/calendar/calendar/index.ts';
import { expansionOf } from './expansion.ts';
import { BotCard, JoinLinkEditor, MeetingBlock, PeopleBlock, TimingBlock, type JoinLink } from './EventSections.tsx';
import { clickLeaves, DISCARD_QUESTION, RETURN_IGNORE_MS } from './leave-guard.ts';
import { ChatRecordView, MeetingRecordView, type RecordActions } from './MeetingRecord.tsx';
import { RefetchWait } from './refetch.ts';
import { eventService, type DetailAnswer, type DetailEvent, type EventService } from './service.ts';
import { mergeSnippetIntoEvent } from './snippets.ts';
import { displayZone, timingLine } from './timing.ts';
import type { ChatMessage, PersonRef, Transcript } from './types.ts';
import './event-page.css';

const BOT_KIND = 'TARVEL_AI_TRIGGER';

interface Identity {
  accountId: string | null;
  userId: string | null;
}

function useIdentity(): Identity {
  const frame = useOptionalWorkspaceFrame();
  const tarvel = useOptionalTarvelRoute();
  return { accountId: frame?.identity?.accountId ?? tarvel?.accountId ?? null, userId: frame?.identity?.userId ?? tarvel?.userId ?? null };
}

export function CalendarEventDetailRoute() {
  const { tarvelSlug = '' } = useParams();
  return <EventRoute routeTarvel={tarvelSlug || null} />;
}

export function WorkspaceCalendarEventRoute() {
  return <EventRoute routeTarvel={null} />;
}

function EventRoute({ routeTarvel }: { routeTarvel: string | null }) {
  const { workspace = '', eventId = '' } = useParams();
  const location = useLocation();
  const occurrence = occurrenceParam(new URLSearchParams(location.search));
  const [attempt, setAttempt] = useState(0);
  const home = eventsHome(workspace, tarvelContext(routeTarvel, new URLSearchParams(location.search), null));
  return (
    <EventBoundary key={eventId + '|' + (occurrence ?? '') + '|' + attempt} home={home} onRetry={() => setAttempt((a) => a + 1)}>
      <EventPage workspace={workspace} eventId={eventId} occurrence={occurrence} routeTarvel={routeTarvel} />
    </EventBoundary>
  );
}

class EventBoundary extends Component<{ home: string; onRetry: () => void; children: ReactNode }, { failed: boolean }> {
  state = { failed: false };
  static getDerivedStateFromError() {
    return { failed: true };
  }
  componentDidCatch(error: Error, info: ErrorInfo) {
    console.error('Calendar event page failed: ' + error.message, info.componentStack ?? '');
  }
  render() {
    return this.state.failed ? <EventErrorScreen home={this.props.home} onRetry={this.props.onRetry} /> : this.props.children;
  }
}

function EventErrorScreen({ home, onRetry }: { home: string; onRetry: () => void }) {
  const navigate = useNavigate();
  return (
    <div className="event-page event-error" role="alert">
      <p className="event-muted">Calendar / Event unavailable</p>
      <h1>Couldn't load this event</h1>
      <p>The event could not be loaded.</p>
      <div className="event-actions">
        <Button variant="outline" onClick={() => navigate(home, { replace: true })}>
          Back to Calendar
        </Button>
        <Button onClick={onRetry}>Retry</Button>
      </div>
    </div>
  );
}

type Load = { answer: DetailAnswer | null; error: Error | null };

// The answer for the fetch key: the record cache's copy first at 0, then
// the service's; later keys only the service's. Older answers are dropped.
function useEventAnswer(service: EventService, eventId: string, occurrence: string | null, fetchKey: number): [Load, (answer: DetailAnswer) => void] {
  const [load, setLoad] = useState<Load>(() => ({ answer: eventId ? service.cached({ eventId, occurrenceStartAt: occurrence }) : null, error: eventId ? null : new Error(EVENT_NOT_FOUND) }));
  const generation = useRef(0);
  useEffect(() => {
    if (!eventId) return;
    const mine = ++generation.current;
    const variables = { eventId, occurrenceStartAt: occurrence };
    const release = service.retain(variables);
    service.fetch(variables).then(
      (answer) => mine === generation.current && setLoad({ answer, error: null }),
      (error: unknown) => mine === generation.current && setLoad((l) => ({ answer: l.answer, error: error instanceof Error ? error : new Error(String(error)) })),
    );
    return release;
  }, [service, eventId, occurrence, fetchKey]);
  const replace = useCallback((answer: DetailAnswer) => {
    generation.current += 1;
    setLoad({ answer, error: null });
  }, []);
  return [load, replace];
}

function routeTarvelIdFor(event: DetailEvent, routeTarvel: string | null, contextTarvelId: string | null): string | null {
  if (routeTarvel === null) return null;
  if (contextTarvelId) return contextTarvelId;
  // Without the tarvel page around, the route's slug names the tarvel.
  const slug = decodeURIComponent(routeTarvel).toLowerCase();
  const names = [event.tarvel?.name, event.tarvel?.displayName].filter(Boolean).map((n) => n!.toLowerCase());
  return names.includes(slug) ? tarvelIdOf(event) : '';
}

function asRecord(t: DetailEvent['latestTranscript']): Transcript | null {
  return (t as unknown as Transcript | null) ?? null;
}

function EventPage({ workspace, eventId, occurrence, routeTarvel }: { workspace: string; eventId: string; occurrence: string | null; routeTarvel: string | null }) {
  const environment = useRelayEnvironment();
  const service = useMemo(() => eventService(environment), [environment]);
  const identity = useIdentity();
  const tarvelRoute = useOptionalTarvelRoute();
  const navigate = useNavigate();
  const location = useLocation();
  const search = new URLSearchParams(location.search);
  const [fetchKey, setFetchKey] = useState(0);
  const [load, replaceAnswer] = useEventAnswer(service, eventId, occurrence, fetchKey);
  const wait = useMemo(() => new RefetchWait(() => startTransition(() => setFetchKey((k) => k + 1))), []);
  useEffect(() => () => wait.cancel(), [wait]);
  // The page's own copy, which pushed snippets change until the next answer.
  const [shown, setShown] = useState<DetailEvent | null>(null);
  useEffect(() => setShown(load.answer?.calendarEvent ?? null), [load.answer]);

  if (load.error) throw load.error;
  const answer = load.answer;
  const event = shown ?? answer?.calendarEvent ?? null;
  if (answer && !answer.calendarEvent) throw new Error(EVENT_NOT_FOUND);
  if (answer && event) {
    const problem = eventProblem(event, routeTarvelIdFor(event, routeTarvel, tarvelRoute?.tarvel.id ?? null));
    if (problem) throw new Error(problem);
  }
  if (!answer || !event)
    return (
      <div className="event-page" aria-busy="true">
        <Spinner />
      </div>
    );
  return (
    <LoadedEvent
      key={event.id}
      workspace={workspace}
      routeTarvel={routeTarvel}
      occurrence={occurrence}
      answer={answer}
      event={event}
      identity={identity}
      service={service}
      wait={wait}
      onSnippet={(recordId, snippet) => setShown((current) => (current ? (mergeSnippetIntoEvent(current as never, recordId, snippet) as DetailEvent) : current))}
      replaceAnswer={replaceAnswer}
      navigate={navigate}
      location={location}
      search={search}
    />
  );
}

interface LoadedProps {
  workspace: string;
  routeTarvel: string | null;
  occurrence: string | null;
  answer: DetailAnswer;
  event: DetailEvent;
  identity: Identity;
  service: EventService;
  wait: RefetchWait;
  onSnippet: (recordId: string, snippet: NonNullable<NonNullable<Parameters<Parameters<EventService['watchRecord']>[1]>[0]>['snippet']>) => void;
  replaceAnswer: (answer: DetailAnswer) => void;
  navigate: ReturnType<typeof useNavigate>;
  location: ReturnType<typeof useLocation>;
  search: URLSearchParams;
}

// The form edits the event as it was when editing began.
const formEvent = (event: DetailEvent) => structuredClone(event) as unknown as CalendarEventData;

function useMinuteClock(): number {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    const timer = setInterval(() => setNow(Date.now()), 60_000);
    return () => clearInterval(timer);
  }, []);
  return now;
}

function LoadedEvent({ workspace, routeTarvel, occurrence, answer, event, identity, service, wait, onSnippet, replaceAnswer, navigate, location, search }: LoadedProps) {
  const isBot = event.eventKind === BOT_KIND;
  const canEdit = event.canEdit === true && !isBot;
  const editor = canEdit && identity.accountId !== null && identity.userId !== null;
  const record = asRecord(event.latestTranscript);
  const recordId = record?.id ?? null;
  const now = useMinuteClock();
  const zone = displayZone(answer.me?.timezone, event.timezone);
  const tarvelCtx = tarvelContext(routeTarvel, search, event);
  const [link, setLink] = useState<JoinLink | null>(answer.meetingJoinLink ?? null);
  useEffect(() => setLink(answer.meetingJoinLink ?? null), [answer.meetingJoinLink]);

  // The workspace's address of an event moves to its tarvel's.
  useEffect(() => {
    if (routeTarvel !== null) return;
    const path = canonicalEventPath(workspace, event, location.search);
    if (path) navigate(path, { replace: true, state: location.state });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [routeTarvel, workspace, event.id]);

  useEffect(() => {
    if (!identity.accountId) return;
    return service.watchEvents(identity.accountId, (id) => id === event.id && wait.request());
  }, [service, identity.accountId, event.id, wait]);
  useEffect(() => {
    if (!recordId) return;
    return service.watchRecord(recordId, (change) => {
      if (change.kind === 'SNIPPET' && change.snippet) onSnippet(recordId, change.snippet);
      else wait.request();
    });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [service, recordId, wait]);

  // Every write is confirmed by a fresh read before it counts as done.
  const refresh = useCallback(async () => {
    wait.cancel();
    if (!identity.accountId) throw new Error('Cannot refresh the event without an account.');
    const fresh = await service.fetch({ eventId: event.id, occurrenceStartAt: occurrence });
    if (!fresh.calendarEvent) throw new Error('The event could not be refreshed after saving.');
    replaceAnswer(fresh);
  }, [wait, identity.accountId, service, event.id, occurrence, replaceAnswer]);

  // ---- edit mode and its guard
  const editParam = search.get('edit') === '1';
  const [editing, setEditing] = useState(editParam && canEdit);
  const [snapshot, setSnapshot] = useState<CalendarEventData | null>(() => (editParam && canEdit ? formEvent(event) : null));
  const [dirty, setDirty] = useState(false);
  const dirtyRef = useRef(false);
  dirtyRef.current = dirty;
  // Refusing Back goes forward again; the address that comes back is ours.
  const holdUntil = useRef(0);
  useEffect(() => {
    if (editParam && !canEdit) {
      navigate({ pathname: location.pathname, search: withEdit(location.search, false) }, { replace: true, state: location.state });
      return;
    }
    if (editParam && !editing) {
      setSnapshot(formEvent(event));
      setEditing(true);
    } else if (!editParam && editing) {
      // The address lost its edit flag under a dirty form: Back, most likely.
      if (Date.now() < holdUntil.current) return;
      if (dirtyRef.current && !window.confirm(DISCARD_QUESTION)) {
        holdUntil.current = Date.now() + RETURN_IGNORE_MS;
        window.history.forward();
        return;
      }
      setEditing(false);
      setDirty(false);
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [editParam, canEdit]);
  // Arriving in edit mode (the calendar's "Edit", a link) leaves no read view
  // of this page beneath it, and Back would leave the page unasked: the
  // entry becomes the read view and edit mode is entered on top of it, as
  // from the page itself.
  const arrivedEditing = useRef(editParam && canEdit);
  useEffect(() => {
    if (!arrivedEditing.current) return;
    arrivedEditing.current = false;
    navigate({ pathname: location.pathname, search: withEdit(location.search, false) }, { replace: true, state: location.state });
    navigate({ pathname: location.pathname, search: withEdit(location.search, true) }, { state: location.state });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  const enterEdit = () => navigate({ pathname: location.pathname, search: withEdit(location.search, true) }, { state: location.state });
  const leaveEdit = useCallback(() => {
    dirtyRef.current = false;
    setDirty(false);
    setEditing(false);
    navigate({ pathname: location.pathname, search: withEdit(location.search, false) }, { replace: true, state: location.state });
  }, [navigate, location]);
  const guarding = editing && dirty;
  useEffect(() => {
    if (!guarding) return;
    const unload = (e: BeforeUnloadEvent) => {
      e.preventDefault();
      e.returnValue = '';
    };
    const click = (e: MouseEvent) => {
      const anchor = (e.target as Element | null)?.closest?.('a');
      if (!anchor) return;
      const leaves = clickLeaves(e, { href: anchor.getAttribute('href'), download: anchor.hasAttribute('download'), target: anchor.getAttribute('target') }, window.location.href);
      if (!leaves) return;
      if (window.confirm(DISCARD_QUESTION)) dirtyRef.current = false;
      else {
        e.preventDefault();
        e.stopPropagation();
      }
    };
    window.addEventListener('beforeunload', unload);
    document.addEventListener('click', click, true);
    return () => {
      window.removeEventListener('beforeunload', unload);
      document.removeEventListener('click', click, true);
    };
  }, [guarding]);

  const submit = async (values: EventFormSubmit) => {
    await service.update(event.id, {
      title: values.title,
      description: values.description,
      location: values.location,
      startAt: values.startAt,
      endAt: values.endAt,
      allDay: values.allDay,
      isPrivate: values.isPrivate,
      timeStatus: values.timeStatus,
      schedulingBounds: values.schedulingBounds,
      externalContextVisible: values.externalContextVisible,
      allowExternalStart: values.allowExternalStart,
      attendeeIds: values.attendeeIds,
      tarvelId: values.tarvelId,
      ...(values.externalAttendees ? { externalAttendees: values.externalAttendees.map((g) => ({ email: g.email, displayName: g.displayName })) } : {}),
      recurrence: values.recurrence ? ({ ...values.recurrence } as never) : null,
    });
    if (values.timeStatus === 'scheduled' && !values.allDay) await service.updateMeeting(event.id, occurrence ?? event.occurrence?.occurrenceStartAt ?? null, values.videoConferenceUrl);
    await refresh();
    leaveEdit();
  };

  // ---- delete
  const [deleting, setDeleting] = useState(false);
  const recurring = Boolean(event.recurrence);
  const remove = async (scope: DeleteScope) => {
    try {
      await service.remove(event.id, recurring ? scope : 'series', recurring ? (occurrence ?? event.startAt ?? null) : null);
      setDeleting(false);
      navigate(eventsHome(workspace, tarvelCtx), { replace: true });
    } catch (failure) {
      toast.error(failure instanceof Error && failure.message ? failure.message : 'Could not delete the event');
    }
  };

  const title = event.title || 'Event';
  const [chatOpen, setChatOpen] = useState(false);
  const menu: MenuEntry[] = [
    { kind: 'item', id: 'chat', label: 'Artifact chat', onSelect: () => setChatOpen(true) },
    ...(editor && !isBot
      ? ([
          { kind: 'item', id: 'edit', label: 'Edit event', onSelect: enterEdit },
          { kind: 'item', id: 'delete', label: 'Delete event', destructive: true, onSelect: () => setDeleting(true) },
        ] as MenuEntry[])
      : []),
  ];

  const header = (
    <header className="event-header">
      <nav aria-label="Breadcrumbs" className="event-breadcrumbs">
        {tarvelCtx ? (
          <>
            <Link to={'/' + workspace + '/tarvels/' + tarvelCtx}>{event.tarvel?.displayName || event.tarvel?.name || tarvelCtx}</Link>
            <span aria-hidden="true">/</span>
            <Link to={eventsHome(workspace, tarvelCtx)}>Events</Link>
          </>
        ) : (
          <Link to={eventsHome(workspace, null)}>Calendar</Link>
        )}
        <span aria-hidden="true">/</span>
        <span>{title}</span>
      </nav>
      <div className="event-title-row">
        {editor && !editing ? <EventTitle title={event.title ?? ''} onRename={async (name) => (await service.update(event.id, { title: name }), await refresh())} /> : <h1>{title}</h1>}
        {!tarvelCtx ? (
          <Button variant="outline" size="sm" onClick={() => navigate(eventsHome(workspace, null))}>
            Back to calendar
          </Button>
        ) : null}
        <DropdownMenu label="Page actions" entries={menu} trigger={<Button variant="ghost" size="sm" aria-label="Page actions">⋯</Button>} />
      </div>
    </header>
  );

  const deleteDialog = (
    <DeleteEventDialog request={deleting ? { event: event as unknown as CalendarEventData, occurrenceStartAt: occurrence } : null} onClose={() => setDeleting(false)} onConfirm={(_request, scope) => void remove(scope)} />
  );
  const fetchUsers = (query: string, limit: number) =>
    identity.accountId ? service.searchUsers(identity.accountId, query, limit).then((users) => users.map((u) => ({ id: u.id, displayName: u.displayName ?? null, email: u.email ?? null }))) : Promise.resolve([]);
  const fetchExternalUsers = (query: string, limit: number) =>
    identity.accountId ? service.searchGuests(identity.accountId, query, limit).then((guests) => guests.flatMap((g) => (g.email ? [{ email: g.email, displayName: g.displayName ?? null }] : []))) : Promise.resolve([]);

  if (editing && snapshot) {
    return (
      <div className="event-page" data-mode="edit">
        {header}
        <EventForm
          open
          mode="edit"
          event={snapshot}
          presentation="page"
          pageTitle={title}
          allowGuests
          homeTarvelId={tarvelIdOf(event)}
          fetchUsers={fetchUsers}
          fetchExternalUsers={fetchExternalUsers}
          fetchTarvels={() => service.tarvels()}
          onSubmit={submit}
          onCancel={leaveEdit}
          onDirtyChange={setDirty}
        />
        <div className="event-actions">
          <Button
            variant="destructive"
            onClick={() => {
              leaveEdit();
              setDeleting(true);
            }}
          >
            Delete event
          </Button>
        </div>
        {event.timeStatus !== 'pending_schedule' ? (
          <JoinLinkEditor
            link={link}
            onChange={setLink}
            actions={{ create: () => service.createLink(event.id, 'open'), update: (mode) => service.updateLink(event.id, mode), revoke: () => service.revokeLink(event.id) }}
          />
        ) : null}
        {deleteDialog}
      </div>
    );
  }

  const rule = event.recurrence;
  const expansion = expansionOf(event);
  const length = Date.parse(event.endAt ?? '') - Date.parse(event.startAt ?? '');
  const timing = timingLine({
    event: {
      startAt: rule && occurrence && event.startAt ? occurrence : (event.startAt ?? ''),
      endAt: rule && occurrence && event.startAt ? new Date(Date.parse(occurrence) + length).toISOString() : (event.endAt ?? ''),
      isAllDay: event.isAllDay === true,
      timeStatus: event.timeStatus,
      schedulingBounds: event.schedulingBounds,
      exdate: rule?.exdate ?? null,
    },
    now,
    zone,
    series: rule && expansion ? { summary: recurrenceSummary(rule as unknown as Parameters<typeof recurrenceSummary>[0]), expansion } : null,
    selectedStart: rule ? occurrence : null,
  });
  const attendees: PersonRef[] = (event.attendees ?? []).flatMap((a) => (a.user ? [a.user as PersonRef] : []));
  const messages = (event.meetingChatMessages ?? []) as unknown as ChatMessage[];
  const recordActions: RecordActions = {
    canAssign: record?.ownerId != null && record.ownerId === identity.userId,
    assign: (itemId, owner, name) => service.assign(itemId, owner?.id ?? null, name).then((a) => ({ owner: a.owner ?? null, ownerName: a.ownerName ?? null })),
    searchPeople: (query) => (identity.accountId ? service.searchUsers(identity.accountId, query, 10).then((users) => users.map((u) => ({ id: u.id, displayName: u.displayName, avatarUrl: u.avatarUrl }))) : Promise.resolve([])),
    finalize: async () => {
      if (!recordId) return;
      await service.finalize(recordId);
      wait.request();
    },
  };
  return (
    <div className="event-page" data-mode="read">
      {header}
      <TimingBlock timing={timing} />
      {event.location ? <p className="event-location">{event.location}</p> : null}
      {isBot ? <BotCard event={event} onOpenBots={(name) => navigate(botsAddress(workspace, name))} /> : <MeetingBlock workspace={workspace} event={event} answer={answer} zone={zone} link={link} />}
      {!isBot ? (
        <PeopleBlock
          event={event}
          viewerId={identity.userId}
          editor={editor}
          actions={{
            respond: async (status) => {
              await service.respond(event.id, status);
              await refresh();
            },
            setUsers: async (userIds) => {
              await service.update(event.id, { attendeeIds: userIds });
              await refresh();
            },
            invite: async (guest) => {
              await service.invite(event.id, guest.email, guest.displayName);
              await refresh();
            },
            fetchUsers,
            fetchExternalUsers,
            removeUser: async (userIds) => {
              await service.update(event.id, { attendeeIds: userIds });
              await refresh();
            },
            revokeGuest: async (id) => {
              await service.revokeGuest(event.id, id);
              await refresh();
            },
            settings: async (change) => {
              await service.guestSettings(event.id, change);
              await refresh();
            },
          }}
        />
      ) : null}
      {record ? (
        <MeetingRecordView key={event.id + '|' + (occurrence ?? '')} record={record} title={event.title ?? null} messages={messages} attendees={attendees} actions={recordActions} />
      ) : messages.length > 0 ? (
        <ChatRecordView key={event.id + '|' + (occurrence ?? '')} messages={messages} attendees={attendees} />
      ) : null}
      {chatOpen ? <ChatPane eventId={event.id} userId={identity.userId} title={title} service={service} onClose={() => setChatOpen(false)} /> : null}
      {deleteDialog}
    </div>
  );
}

function EventTitle({ title, onRename }: { title: string; onRename: (name: string) => Promise<void> }) {
  const [editing, setEditing] = useState(false);
  const [draft, setDraft] = useState(title);
  const [shownTitle, setShownTitle] = useState(title);
  useEffect(() => setShownTitle(title), [title]);
  if (!editing)
    return (
      <h1 className="event-title" onClick={() => (setDraft(shownTitle), setEditing(true))}>
        {shownTitle || 'Event'}
      </h1>
    );
  const commit = async () => {
    setEditing(false);
    const name = draft.trim();
    if (!name || name === shownTitle) return;
    const before = shownTitle;
    setShownTitle(name);
    try {
      await onRename(name);
    } catch {
      setShownTitle(before);
      toast.error('Couldn’t rename this event');
    }
  };
  return (
    <input
      autoFocus
      aria-label="Event title"
      value={draft}
      onChange={(e) => setDraft(e.target.value)}
      onBlur={commit}
      onKeyDown={(e) => {
        if (e.key === 'Enter') void commit();
        if (e.key === 'Escape') setEditing(false);
      }}
    />
  );
}

function ChatPane({ eventId, userId, title, service, onClose }: { eventId: string; userId: string | null; title: string; service: EventService; onClose: () => void }) {
  const [state, setState] = useState<{ loading: boolean; tarvel: string | null; chat: boolean }>({ loading: true, tarvel: null, chat: false });
  useEffect(() => {
    let live = true;
    service.chat(eventId, userId ?? '').then(
      (a) => live && setState({ loading: false, tarvel: a?.artifactLocation?.tarvel.displayName || a?.artifactLocation?.tarvel.name || null, chat: Boolean(a?.artifactChat) }),
      () => live && setState({ loading: false, tarvel: null, chat: false }),
    );
    return () => void (live = false);
  }, [service, eventId, userId]);
  return (
    <aside className="event-chat-pane" aria-label="Artifact chat">
      <header>
        <h2>{title}</h2>
        <Button size="sm" variant="ghost" onClick={onClose}>
          Close
        </Button>
      </header>
      {state.loading ? <Spinner /> : <p className="event-muted">{state.tarvel ? '#' + state.tarvel : ''}</p>}
    </aside>
  );
}
