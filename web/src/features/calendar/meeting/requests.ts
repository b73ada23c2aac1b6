// Guests waiting to be admitted: a pushed request while "pending" joins or
// replaces the one with its id; any other status takes it off the list.

export interface MeetingJoinRequest {
  id: string;
  displayName: string;
  email: string | null;
}

export interface JoinRequestPush extends MeetingJoinRequest {
  status: string;
}

export function applyJoinRequest(list: readonly MeetingJoinRequest[], push: JoinRequestPush): MeetingJoinRequest[] {
  const rest = list.filter((r) => r.id !== push.id);
  if (push.status !== 'pending') return rest;
  const request = { id: push.id, displayName: push.displayName, email: push.email };
  const at = list.findIndex((r) => r.id === push.id);
  if (at < 0) return [...rest, request];
  rest.splice(at, 0, request);
  return rest;
}

// What the page's error reporter is handed when a decision fails.
export function decisionFailure(error: unknown): Error {
  return error instanceof Error ? error : new Error('Unknown meeting error');
}
