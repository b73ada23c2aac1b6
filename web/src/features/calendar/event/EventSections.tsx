// The read view's blocks: the timing line, the bot card, the meeting block
// with its join link, and the people with their queue of changes.
import { useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { openMeetingWindow } from '@data/desktop/index.ts';
import { Badge, Button, toast } from '@ground/kit/index.ts';
import { ParticipantName } from '@features/conversation/participants/index.ts';
import { openInBrowser } from '@data/session/index.ts';
import { ACCESS_TEXTS, accessMode, joinButtons, meetingSubtitle, type JoinAction } from './join.ts';
import { AttendeePicker } from '@features/calendar/calendar/index.ts';
import { guestsChanged, PEOPLE_TEXTS, usersChanged, type EventGuest, type PickedGuest, type PickedPerson } from './people.ts';
import { PeopleQueue } from './people-queue.ts';
import type { Timing } from './timing.ts';
import type { DetailAnswer, DetailEvent } from './service.ts';

type Attendee = NonNullable<DetailEvent['attendees']>[number];
export type JoinLink = NonNullable<DetailAnswer['meetingJoinLink']>;

export function TimingBlock({ timing }: { timing: Timing }) {
  return (
    <section className="event-block" aria-label="When">
      <p className="event-timing-first" data-slot="timing-first">
        {timing.first}
      </p>
      <p className="event-muted" data-slot="timing-second">
        {timing.second}
      </p>
      {timing.badge ? <Badge variant="outline">{timing.badge}</Badge> : null}
    </section>
  );
}

export function BotCard({ event, onOpenBots }: { event: DetailEvent; onOpenBots: (tarvelName: string) => void }) {
  const trigger = event.tarvelAiTrigger;
  const tarvel = trigger?.tarvel ?? event.tarvel;
  const shown = tarvel?.displayName || tarvel?.name || '';
  return (
    <section className="event-block event-bot" aria-label="Bot">
      <header>
        <h2>Bot</h2>
        <Badge variant="outline">Read only</Badge>
        <Badge variant="secondary">{trigger?.status === 'PAUSED' ? 'Paused' : 'Active'}</Badge>
      </header>
      {trigger?.name ? <p className="event-bot-name">{trigger.name}</p> : null}
      {trigger?.summary ? <p>{trigger.summary}</p> : null}
      {trigger?.event?.label || trigger?.event?.detail ? <p className="event-muted">{[trigger.event.label, trigger.event.detail].filter(Boolean).join(' · ')}</p> : null}
      {shown ? <p className="event-muted">{'#' + shown}</p> : null}
      {tarvel ? (
        <Button size="sm" variant="outline" onClick={() => onOpenBots(tarvel.name)}>
          {'Open bots in #' + shown}
        </Button>
      ) : null}
    </section>
  );
}

function useCopied(): [boolean, (text: string) => void] {
  const [copied, setCopied] = useState(false);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  useEffect(() => () => void (timer.current && clearTimeout(timer.current)), []);
  const copy = (text: string) => {
    const clipboard = navigator.clipboard;
    if (!clipboard) return;
    // A failed copy stays silent: the address is on the screen to select.
    clipboard.writeText(text).then(
      () => {
        setCopied(true);
        if (timer.current) clearTimeout(timer.current);
        timer.current = setTimeout(() => setCopied(false), 1500);
      },
      () => {},
    );
  };
  return [copied, copy];
}

function CopyButton({ text }: { text: string }) {
  const [copied, copy] = useCopied();
  return (
    <Button size="sm" variant="outline" onClick={() => copy(text)}>
      {copied ? 'Copied' : 'Copy'}
    </Button>
  );
}

function run(action: JoinAction, title: string) {
  if (action.kind === 'browser') void openInBrowser(action.url).catch(() => {});
  else if (action.kind === 'meeting') void openMeetingWindow({ path: action.path, meetingId: action.meetingId, title });
}

export function MeetingBlock({ workspace, event, answer, zone, link }: { workspace: string; event: DetailEvent; answer: DetailAnswer; zone: string | null; link: JoinLink | null }) {
  const info = answer.calendarEventOccurrenceJoinInfo ?? null;
  const occurrence = event.occurrence ?? null;
  const subtitle = meetingSubtitle(info, { findATime: event.timeStatus === 'pending_schedule', occurrence }, zone);
  const buttons = joinButtons(workspace, occurrence, info);
  const title = event.title || 'Event';
  return (
    <section className="event-block" aria-label="Meeting">
      <h2>Meeting</h2>
      <p className="event-muted">{subtitle}</p>
      {buttons ? (
        <div className="event-actions">
          <Button onClick={() => run(buttons.main.action, title)} disabled={buttons.main.action.kind === 'none'}>
            {buttons.main.label}
          </Button>
          {buttons.meeting ? (
            <Button variant="outline" onClick={() => run(buttons.meeting!, title)}>
              Open Tarvels meeting
            </Button>
          ) : null}
        </div>
      ) : null}
      {link ? (
        <div className="event-join-link">
          <p>Shareable join link</p>
          <code>{link.url}</code>
          <CopyButton text={link.url} />
          <p className="event-muted">{ACCESS_TEXTS[accessMode(link.accessMode)]}</p>
        </div>
      ) : null}
    </section>
  );
}

export interface JoinLinkActions {
  create(): Promise<JoinLink>;
  update(mode: 'open' | 'waiting_room'): Promise<JoinLink>;
  revoke(): Promise<unknown>;
}

export function JoinLinkEditor({ link, actions, onChange }: { link: JoinLink | null; actions: JoinLinkActions; onChange: (link: JoinLink | null) => void }) {
  const [busy, setBusy] = useState(false);
  const attempt = async (work: () => Promise<JoinLink | null>, failure: string) => {
    setBusy(true);
    try {
      onChange(await work());
    } catch {
      toast.error(failure);
    } finally {
      setBusy(false);
    }
  };
  if (!link)
    return (
      <section className="event-block" aria-label="Join link">
        <p className="event-muted">{ACCESS_TEXTS.open}</p>
        <Button size="sm" disabled={busy} onClick={() => attempt(() => actions.create(), 'Could not create the join link')}>
          Create link
        </Button>
      </section>
    );
  const mode = accessMode(link.accessMode);
  const choose = (next: 'open' | 'waiting_room') => {
    if (next !== mode) void attempt(() => actions.update(next), 'Could not update the join link');
  };
  return (
    <section className="event-block" aria-label="Join link">
      <code>{link.url}</code>
      <CopyButton text={link.url} />
      <div role="radiogroup" aria-label="Access" className="event-chips">
        <Button size="sm" role="radio" aria-checked={mode === 'open'} disabled={busy} variant={mode === 'open' ? 'secondary' : 'outline'} onClick={() => choose('open')}>
          Anyone joins
        </Button>
        <Button size="sm" role="radio" aria-checked={mode === 'waiting_room'} disabled={busy} variant={mode === 'waiting_room' ? 'secondary' : 'outline'} onClick={() => choose('waiting_room')}>
          I admit guests
        </Button>
      </div>
      <Button size="sm" variant="outline" disabled={busy} onClick={() => attempt(() => actions.revoke().then(() => null), 'Could not revoke the join link')}>
        Revoke
      </Button>
    </section>
  );
}

const ANSWERS: Readonly<Record<string, string>> = { accepted: 'Going', tentative: 'Maybe', declined: 'Declined' };
const CHOICES = [
  { value: 'accepted', label: 'Yes' },
  { value: 'tentative', label: 'Maybe' },
  { value: 'declined', label: 'No' },
] as const;

export interface PeopleActions {
  respond(status: string): Promise<void>;
  setUsers(userIds: string[]): Promise<void>;
  invite(guest: PickedGuest): Promise<void>;
  fetchUsers(query: string, limit: number): Promise<{ id: string; displayName: string | null; email: string | null }[]>;
  fetchExternalUsers(query: string, limit: number): Promise<{ email: string; displayName: string | null }[]>;
  removeUser(userIds: string[]): Promise<void>;
  revokeGuest(externalUserId: string): Promise<void>;
  settings(change: { externalContextVisible?: boolean; allowExternalStart?: boolean }): Promise<void>;
}

const lower = (s: string | null | undefined) => (s ?? '').trim().toLowerCase();

function attendeeName(a: Attendee): { name: string; email: string | null } {
  if (a.attendeeType === 'external_user') {
    const ext = a.externalUser;
    const email = (ext?.email ?? '').trim();
    if (!ext || email === '') return { name: 'Unavailable external guest', email: null };
    const display = (ext.displayName ?? '').trim();
    return display && lower(display) !== lower(email) ? { name: display, email } : { name: email, email: null };
  }
  if (a.user) return { name: a.user.displayName || a.user.handle || 'Invited member', email: null };
  return { name: a.userId ? 'Unavailable user' : 'Invited member', email: null };
}

export function PeopleBlock({ event, viewerId, editor, actions }: { event: DetailEvent; viewerId: string | null; editor: boolean; actions: PeopleActions }) {
  const queue = useRef(new PeopleQueue()).current;
  const busy = useSyncExternalStore(
    (l) => queue.subscribe(l),
    () => queue.busy,
  );
  const [error, setError] = useState<string | null>(null);
  const [removing, setRemoving] = useState<string | null>(null);
  const ownerId = event.owner?.id ?? null;
  const attendees = (event.attendees ?? []).filter((a) => !(a.attendeeType === 'user' && a.userId === ownerId));
  const own = (event.attendees ?? []).find((a) => a.attendeeType === 'user' && a.userId === viewerId);
  const [answer, setAnswer] = useState<string | null>(own?.responseStatus ?? null);
  const [rsvpError, setRsvpError] = useState<string | null>(null);
  useEffect(() => setAnswer(own?.responseStatus ?? null), [own?.responseStatus]);
  const block = useRef<HTMLElement>(null);
  const hasGuests = attendees.some((a) => a.attendeeType === 'external_user');
  const findATime = event.timeStatus === 'pending_schedule';
  const respond = async (status: string) => {
    const before = answer;
    setAnswer(status);
    setRsvpError(null);
    try {
      await actions.respond(status);
    } catch {
      setAnswer(before);
      setRsvpError('Could not save your RSVP.');
    }
  };
  const remove = async (a: Attendee) => {
    setRemoving(a.id);
    setError(null);
    try {
      if (a.attendeeType === 'external_user') {
        const id = a.externalUser?.id ?? a.userId;
        if (!id) throw new Error('External attendee identity is unavailable.');
        await queue.run('external-attendees', () => actions.revokeGuest(id));
      } else {
        const rest = attendees.filter((x) => x.attendeeType === 'user' && x.id !== a.id).map((x) => x.userId!).filter(Boolean);
        await queue.run('attendees', () => actions.removeUser(rest));
      }
    } catch (failure) {
      setError(failure instanceof Error && failure.message ? failure.message : 'Could not update invitees.');
    } finally {
      setRemoving(null);
      block.current?.querySelector<HTMLElement>('button:not([disabled]), input:not([disabled])')?.focus();
    }
  };
  const flip = async (key: 'externalContextVisible' | 'allowExternalStart') => {
    try {
      await queue.run('settings', () => actions.settings({ [key]: !event[key] }));
    } catch (failure) {
      toast.error(failure instanceof Error && failure.message ? failure.message : 'Failed to update settings.');
    }
  };
  const showRsvp = Boolean(own) || (viewerId !== null && viewerId === ownerId);
  // The picker shows the service's people again once no change runs and they changed.
  const fromService = {
    attendees: attendees.flatMap((a): PickedPerson[] => (a.attendeeType === 'user' && a.userId ? [{ id: a.userId, displayName: a.user?.displayName ?? null }] : [])),
    guests: attendees.flatMap((a): EventGuest[] => (a.attendeeType === 'external_user' && a.externalUser?.email ? [{ email: a.externalUser.email.trim().toLowerCase(), displayName: a.externalUser.displayName ?? null, externalUserId: a.externalUser.id }] : [])),
  };
  const seen = JSON.stringify(fromService);
  const [picked, setPicked] = useState(fromService);
  const lastSeen = useRef(seen);
  useEffect(() => {
    if (busy || seen === lastSeen.current) return;
    lastSeen.current = seen;
    setPicked(fromService);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [busy, seen]);
  const pick = (next: { attendees: PickedPerson[]; guests: PickedGuest[] }) => {
    const before = picked;
    const users = usersChanged(before.attendees, next.attendees);
    const guests = guestsChanged(before.guests, next.guests);
    setPicked({ attendees: next.attendees, guests: next.guests.map((g) => before.guests.find((b) => b.email === g.email.trim().toLowerCase()) ?? { ...g, externalUserId: null }) });
    if (users)
      queue.run('attendees', () => actions.setUsers(users)).then(
        () => toast.success(PEOPLE_TEXTS.attendeesSaved),
        (failure: unknown) => {
          toast.error(failure instanceof Error && failure.message ? failure.message : PEOPLE_TEXTS.attendeesFailed);
          setPicked((p) => ({ ...p, attendees: before.attendees }));
        },
      );
    if (guests.invite.length > 0 || guests.revoke.length > 0)
      queue
        .run('external-attendees', async () => {
          for (const guest of guests.invite) await actions.invite(guest);
          for (const id of guests.revoke) await actions.revokeGuest(id);
        })
        .then(
          () => toast.success(guests.invite.length > 0 ? PEOPLE_TEXTS.guestInvited : PEOPLE_TEXTS.guestsSaved),
          (failure: unknown) => {
            toast.error(failure instanceof Error && failure.message ? failure.message : PEOPLE_TEXTS.guestsFailed);
            setPicked((p) => ({ ...p, guests: before.guests }));
          },
        );
  };
  return (
    <section className="event-block" aria-label="People" ref={block}>
      <h2>People</h2>
      <p className="event-muted">
        {'Organizer: '}
        <ParticipantName id={event.owner?.id}>{event.owner?.displayName ?? ''}</ParticipantName>
      </p>
      {showRsvp ? (
        <div className="event-rsvp" role="group" aria-label="Going?">
          <span>Going?</span>
          {CHOICES.map((c) => (
            <Button key={c.value} size="sm" aria-pressed={answer === c.value} variant={answer === c.value ? 'secondary' : 'outline'} onClick={() => respond(c.value)}>
              {c.label}
            </Button>
          ))}
          {rsvpError ? <p role="alert">{rsvpError}</p> : null}
        </div>
      ) : null}
      {editor ? (
        <fieldset disabled={busy} className="event-picker">
          <AttendeePicker mode="edit" attendees={picked.attendees} guests={picked.guests} allowGuests fetchUsers={actions.fetchUsers} fetchExternalUsers={actions.fetchExternalUsers} onChange={pick} />
        </fieldset>
      ) : null}
      {busy ? <p className="event-muted">Updating people…</p> : null}
      {editor && hasGuests ? (
        <div className="event-guest-settings">
          <div>
            <p>Guest context</p>
            <p className="event-muted">Guests can see the meeting description and context on the public invite page.</p>
            <Button size="sm" variant="outline" onClick={() => flip('externalContextVisible')}>
              {event.externalContextVisible ? 'On' : 'Off'}
            </Button>
          </div>
          <div>
            <p>Guests can start</p>
            <p className="event-muted">An external guest can open the video room before a host joins.</p>
            <Button size="sm" variant="outline" onClick={() => flip('allowExternalStart')}>
              {event.allowExternalStart ? 'On' : 'Off'}
            </Button>
          </div>
        </div>
      ) : null}
      <h3>Invited</h3>
      {attendees.length === 0 ? (
        <p className="event-muted">{editor ? 'Invite someone to collaborate.' : 'Only the organizer is attending.'}</p>
      ) : (
        <ul className="event-people">
          {attendees.map((a) => {
            const { name, email } = attendeeName(a);
            const guest = a.attendeeType === 'external_user';
            const slots = a.externalAvailability?.slots ?? [];
            return (
              <li key={a.id} data-attendee={a.id}>
                {a.user?.avatarUrl ? <img src={a.user.avatarUrl} alt="" width={20} height={20} /> : null}
                <ParticipantName id={a.user ? a.userId : null}>{name}</ParticipantName>
                {email ? <a href={'mailto:' + email}>{email}</a> : null}
                {guest && findATime ? (
                  <>
                    <Badge variant="outline">External</Badge>
                    <span className="event-muted">{a.externalAvailability?.submittedAt ? 'Availability received ' + new Date(a.externalAvailability.submittedAt).toLocaleString() : 'Awaiting availability'}</span>
                    {slots.length > 0 ? (
                      <details>
                        <summary>{'View ' + slots.length + ' proposed ' + (slots.length === 1 ? 'window' : 'windows')}</summary>
                        <ul>
                          {slots.map((s, i) => (
                            <li key={i}>{new Date(s.startAt ?? '').toLocaleString() + ' – ' + new Date(s.endAt ?? '').toLocaleTimeString()}</li>
                          ))}
                        </ul>
                      </details>
                    ) : null}
                  </>
                ) : (
                  <Badge variant="outline">{ANSWERS[a.responseStatus ?? ''] ?? 'Invited'}</Badge>
                )}
                {editor ? (
                  <Button size="sm" variant="ghost" aria-label={'Remove ' + name} disabled={busy || removing === a.id} onClick={() => remove(a)}>
                    {removing === a.id ? 'Removing…' : 'Remove'}
                  </Button>
                ) : null}
              </li>
            );
          })}
        </ul>
      )}
      {error ? <p role="alert">{error}</p> : null}
    </section>
  );
}
