// The meeting window told to show another path.

interface SwitchPayload {
  path: string;
  meetingId: string | null;
}

function readPayload(payload: unknown): SwitchPayload | null {
  if (typeof payload !== 'object' || payload === null) return null;
  const { path, meetingId } = payload as Record<string, unknown>;
  if (typeof path !== 'string' || !path.startsWith('/')) return null;
  return { path, meetingId: typeof meetingId === 'string' ? meetingId : null };
}

const namesAnother = (p: SwitchPayload, meetingId: string) => p.meetingId !== null && p.meetingId !== meetingId;

// The page route: a path other than the current path and query. While the
// joined page is shown, a switch to another meeting is that page's own.
export function routeSwitchTarget(payload: unknown, current: string, joinedMeetingId: string | null): string | null {
  const p = readPayload(payload);
  if (!p) return null;
  if (joinedMeetingId !== null && namesAnother(p, joinedMeetingId)) return null;
  return p.path === current ? null : p.path;
}

// The joined page: another meeting always moves it.
export function joinedSwitchTarget(payload: unknown, meetingId: string): string | null {
  const p = readPayload(payload);
  return p && namesAnother(p, meetingId) ? p.path : null;
}
