// A calendar with its data: the events of the visible range, read again on
// every calendar change the service announces, and the writes of the view.
// Creating and editing in full go to the event pages.
import { lazy, Suspense, useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useLocation, useNavigate } from 'react-router';
import { openMeetingWindow } from '@data/desktop/index.ts';
import { openExternal } from '@data/navigation/index.ts';
import { Spinner } from '@ground/kit/index.ts';
import { CalendarFeedDialog } from './CalendarFeedDialog.tsx';
import type { CalendarViewProps } from './CalendarView.tsx';
import { editEventPath, eventPath, newEventPath, webAddress } from './links.ts';
import { eventsOfTarvel } from './placement.ts';
import { relayCalendarServices, type CalendarServices, type CalendarSettings } from './services.ts';
import type { CalendarEventData } from './types.ts';
import type { CalendarViewName } from './views.ts';
import { readHourVisibility, readWorkingHours } from './working-hours.ts';

const CalendarView = lazy(() => import('./CalendarView.tsx'));

export interface CalendarHomeProps {
  workspace: string;
  accountId: string;
  userId: string | null;
  storageKey: string;
  // The tarvel whose calendar this is; none: the workspace's.
  tarvelId?: string | null;
  // Shown beside another task (the new-event form): no creating, moving or
  // deleting from it.
  readOnly?: boolean;
  defaultView?: CalendarViewName;
  services?: CalendarServices;
  now?: () => Date;
}

function reportPageError(message: string, error: unknown): void {
  console.error(message, error);
}

export function useCalendarServices(given?: CalendarServices): CalendarServices {
  const environment = useRelayEnvironment();
  return useMemo(() => given ?? relayCalendarServices(environment), [given, environment]);
}

// Joining from the calendar: a video conference opens in the browser, a
// Tarvels meeting in the meeting window.
export function openEventMeeting(event: CalendarEventData): void {
  const occurrence = event.occurrence;
  if (!occurrence) return;
  const target = occurrence.primaryJoinTarget;
  if (target?.kind === 'video_conference') {
    const url = webAddress(target.url ?? occurrence.videoConferenceUrl);
    if (url) void openExternal(url).catch(() => undefined);
    return;
  }
  if (occurrence.joinPath) void openMeetingWindow({ path: occurrence.joinPath, meetingId: occurrence.id, title: event.title?.trim() || 'Meeting' });
}

export function CalendarHome(props: CalendarHomeProps) {
  const { workspace, accountId, userId } = props;
  const tarvelId = props.tarvelId ?? null;
  const services = useCalendarServices(props.services);
  const navigate = useNavigate();
  const location = useLocation();
  const [events, setEvents] = useState<CalendarEventData[]>([]);
  const [settings, setSettings] = useState<CalendarSettings | null>(null);
  const [loading, setLoading] = useState(true);
  const [includePublic, setIncludePublic] = useState(false);
  const [range, setRange] = useState<{ start: Date; end: Date } | null>(null);
  const [selected, setSelected] = useState<string | null>(null);
  const [feedOpen, setFeedOpen] = useState(false);
  const generation = useRef(0);

  const refetch = useCallback(() => {
    if (!range || !accountId) return;
    const mine = ++generation.current;
    setLoading(true);
    services.events(accountId, range.start, range.end, includePublic).then(
      (answer) => {
        if (mine !== generation.current) return;
        setEvents(eventsOfTarvel(answer.events, tarvelId));
        setSettings(answer.settings);
        setLoading(false);
      },
      (error: unknown) => {
        if (mine !== generation.current) return;
        setLoading(false);
        reportPageError('Calendar events query failed', error);
      },
    );
  }, [services, accountId, range, includePublic, tarvelId]);

  useEffect(refetch, [refetch]);
  // The subscriptions stay open across range changes; a message reads the current range.
  const latest = useRef(refetch);
  latest.current = refetch;
  useEffect(() => {
    if (!accountId) return;
    return services.subscribe(accountId, selected, () => latest.current(), reportPageError);
  }, [services, accountId, selected]);

  const workingHours = useMemo(() => (settings ? readWorkingHours(settings.workingHours, settings.timezone ?? 'UTC') : null), [settings]);
  const returnState = { returnTo: location.pathname + location.search };

  const viewProps: CalendarViewProps = {
    events,
    loading,
    readOnly: props.readOnly,
    showNewEventButton: !props.readOnly,
    workspace,
    userId,
    storageKey: props.storageKey,
    defaultView: props.defaultView,
    now: props.now,
    workingHours,
    hourVisibility: readHourVisibility(settings?.calendarHourVisibility),
    includePublicAccountEvents: includePublic,
    onIncludePublicAccountEventsChange: setIncludePublic,
    onVisibleRangeChange: ({ start, end }) => setRange((current) => (current && current.start.getTime() === start.getTime() && current.end.getTime() === end.getTime() ? current : { start, end })),
    onSelectedEventChange: setSelected,
    // `?event=` opens that event's sheet over the calendar.
    selectedEventId: new URLSearchParams(location.search).get('event'),
    onCreate: async (request) => {
      await services.create(
        {
          title: request.title,
          description: null,
          location: null,
          startAt: request.startAt,
          endAt: request.endAt,
          allDay: request.allDay,
          isPrivate: true,
          timeStatus: 'scheduled',
          schedulingBounds: null,
          externalContextVisible: false,
          allowExternalStart: false,
          attendeeIds: [],
          tarvelId: null,
          channelId: null,
          recurrence: null,
          meeting: null,
        },
        accountId,
      );
      refetch();
    },
    onEventReschedule: async ({ event, startAt, endAt, allDay }) => {
      await services.update(event.id, { startAt, endAt, allDay });
      refetch();
    },
    onDelete: async (event, scope, occurrenceStartAt) => {
      await services.remove(event.id, scope, occurrenceStartAt);
      refetch();
    },
    onRespondToEvent: (event, status) => services.respond(event.id, status),
    onViewEvent: (event, occurrenceStartAt) => navigate(eventPath(workspace, event.id, event.recurrence ? occurrenceStartAt : null)),
    onCreateEventRequest: (start, end) => navigate(newEventPath(workspace, start, end), { state: returnState }),
    onEditEventRequest: (event, occurrenceStartAt) => navigate(editEventPath(workspace, event.id, event.recurrence ? occurrenceStartAt : null), { state: returnState }),
    onOpenMeeting: openEventMeeting,
    onOpenTarvelTriggers: (event) => {
      const trigger = event.tarvelAiTrigger;
      const tarvel = trigger?.tarvel?.name ?? event.tarvel?.name;
      if (tarvel) navigate('/' + workspace + '/tarvels/' + encodeURIComponent(tarvel) + (trigger ? '/triggers/' + encodeURIComponent(trigger.id) : '/types/automation'));
    },
    onOpenFeed: () => setFeedOpen(true),
  };

  return (
    <div className="cal-home">
      <Suspense fallback={<Spinner label="Loading calendar" />}>
        <CalendarView {...viewProps} />
      </Suspense>
      <CalendarFeedDialog open={feedOpen} onOpenChange={setFeedOpen} services={services} />
    </div>
  );
}
