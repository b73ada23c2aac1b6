// What a change in the attendee picker asks of the service: the new list of
// user attendees, or the guests to invite and those to revoke.

export interface PickedPerson {
  id: string;
  displayName: string | null;
}

export interface PickedGuest {
  email: string;
  displayName: string | null;
}

// A guest on the event; `externalUserId` is null when the service did not say who it is.
export interface EventGuest extends PickedGuest {
  externalUserId: string | null;
}

const key = (email: string) => email.trim().toLowerCase();

export function usersChanged(before: readonly PickedPerson[], after: readonly PickedPerson[]): string[] | null {
  const a = before.map((p) => p.id);
  const b = after.map((p) => p.id);
  return a.length === b.length && a.every((id, i) => id === b[i]) ? null : b;
}

export interface GuestChange {
  invite: PickedGuest[];
  revoke: string[];
}

export function guestsChanged(before: readonly EventGuest[], after: readonly PickedGuest[]): GuestChange {
  const had = new Set(before.map((g) => key(g.email)));
  const keeps = new Set(after.map((g) => key(g.email)));
  const invite = after.filter((g) => !had.has(key(g.email))).map((g) => ({ email: key(g.email), displayName: g.displayName?.trim() || null }));
  const revoke = before.filter((g) => !keeps.has(key(g.email)) && g.externalUserId).map((g) => g.externalUserId!);
  return { invite, revoke };
}

export const PEOPLE_TEXTS = {
  attendeesSaved: 'Attendees updated.',
  attendeesFailed: 'Could not update attendees.',
  guestInvited: 'Guest invited.',
  guestsSaved: 'Guest invitations updated.',
  guestsFailed: 'Could not update guests.',
} as const;
