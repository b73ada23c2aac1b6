// The new-event page: the event form as a page, started from the address's
// preset and times; after the event is made its guests are invited one by
// one and the page gives way to the event's own page.
import { useMemo, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { toast } from '@ground/kit/index.ts';
import { EventForm } from './EventForm.tsx';
import { newEventDefaults, type EventFormSubmit } from './event-form.ts';
import type { CalendarServices, CreateEventInput } from './services.ts';
import { CalendarHome, useCalendarServices } from './CalendarHome.tsx';
import { VIEW_KEYS } from './views.ts';

export interface NewEventPageProps {
  workspace: string;
  accountId: string;
  userId: string | null;
  tarvelId: string | null;
  services?: CalendarServices;
  now?: () => Date;
}

interface PageState {
  returnTo?: string;
  eventDetailBase?: string;
}

// `meeting` goes only with a scheduled, timed event that has a video link or a join link.
export function createInput(values: EventFormSubmit): CreateEventInput {
  const { enableJoinLink, joinLinkAccessMode, videoConferenceUrl, externalAttendees: _guests, ...rest } = values;
  const timed = values.timeStatus === 'scheduled' && !values.allDay;
  const meeting = timed && (videoConferenceUrl || enableJoinLink) ? { videoConferenceUrl, createShareableLink: enableJoinLink === true, accessMode: joinLinkAccessMode ?? 'open' } : null;
  return { ...rest, meeting };
}

export function invitationWarning(failed: readonly string[]): string {
  return failed.join(', ') + '. Open People on the event to retry.';
}

export function NewEventPage(props: NewEventPageProps) {
  const { workspace, accountId } = props;
  const services = useCalendarServices(props.services);
  const navigate = useNavigate();
  const location = useLocation();
  const state = (location.state ?? {}) as PageState;
  const [now] = useState(() => props.now ?? (() => new Date()));
  const defaults = useMemo(() => {
    const read = newEventDefaults(new URLSearchParams(location.search), now());
    return { ...read, tarvelId: read.tarvelId ?? props.tarvelId };
    // The address is read once, when the page opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  const fetchUsers = useMemo(() => (query: string, limit: number) => services.users(accountId, query, limit), [services, accountId]);
  const fetchTarvels = useMemo(() => () => services.tarvels(), [services]);

  return (
    <div className="cal-new-event">
      <EventForm
        open
        mode="create"
        presentation="page"
        pageTitle="New event"
        createTitle="New event"
        createDescription="Add a new event to your calendar."
        titlePlaceholder="Event title"
        submitLabel="Create event"
        defaults={defaults}
        allowGuests
        homeTarvelId={props.tarvelId}
        fetchUsers={fetchUsers}
        fetchTarvels={fetchTarvels}
        now={now}
        onCancel={() => navigate(state.returnTo ?? '/' + workspace + '/calendar', { replace: true })}
        onSubmit={async (values) => {
          const created = await services.create(createInput(values), accountId);
          const failed: string[] = [];
          for (const guest of values.externalAttendees ?? []) {
            try {
              await services.invite(created.id, guest);
            } catch {
              failed.push(guest.email);
            }
          }
          if (failed.length > 0) toast.error('Event created, but some invitations failed', invitationWarning(failed));
          const base = state.eventDetailBase ?? '/' + workspace + '/calendar';
          navigate(base + '/' + encodeURIComponent(created.id), { replace: true });
        }}
      />
      {/* What else is on the calendar while the new event is planned. */}
      <aside className="cal-new-event__calendar" aria-label="Calendar">
        <CalendarHome workspace={workspace} accountId={accountId} userId={props.userId} storageKey={VIEW_KEYS.page} services={props.services} now={props.now} readOnly />
      </aside>
    </div>
  );
}
