// A recorded session's events by group, and the name of its transcript file.

export type EventGroup = 'Messages' | 'Tools' | 'Approvals' | 'Errors' | 'System';

export function eventGroup(event: { kind: string; toolCallId?: string | null }): EventGroup {
  switch (event.kind) {
    case 'USER_MESSAGE':
    case 'ASSISTANT_MESSAGE':
      return 'Messages';
    case 'TOOL_CALL':
    case 'TOOL_RESULT':
      return 'Tools';
    case 'UNKNOWN':
      return (event.toolCallId ?? '').trim() !== '' ? 'Tools' : 'System';
    case 'APPROVAL':
      return 'Approvals';
    case 'ERROR':
      return 'Errors';
    default:
      return 'System';
  }
}

export function transcriptFileName(recordId: string, contentType: string | null | undefined): string {
  return `session-${recordId}.${(contentType ?? '').split(';')[0].trim().toLowerCase() === 'application/x-tar' ? 'tar' : 'jsonl'}`;
}

// Any role the interface does not know reads as the system's.
export function agentRole(role: string | null | undefined): 'USER' | 'ASSISTANT' | 'TOOL' | 'SYSTEM' {
  return role === 'USER' || role === 'ASSISTANT' || role === 'TOOL' ? role : 'SYSTEM';
}

// How to fetch a transcript: the token goes only to the service's own
// origin, since the address comes from the service's answer and could name
// any host. Null for an address that is no web address.
export function transcriptRequest(address: string | null | undefined, token: string | null, apiBase: string): { url: string; init: RequestInit } | null {
  if (typeof address !== 'string' || address.trim() === '') return null;
  let url: URL;
  let ours: string;
  try {
    url = new URL(address.trim());
    ours = new URL(apiBase).origin;
  } catch {
    return null;
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
  const headers: Record<string, string> = {};
  if (token && url.origin === ours) headers.Authorization = 'Bearer ' + token;
  return { url: url.href, init: { credentials: 'omit', headers, referrerPolicy: 'no-referrer' } };
}

export interface SessionEvent {
  id: string;
  seq: number;
  kind: string;
  role: string | null;
  toolCallId: string | null;
  summary: string | null;
  occurredAt: string;
}

export interface SessionEventsPage {
  nodes: SessionEvent[];
  hasPreviousPage: boolean;
  startCursor: string | null;
}

// An older page goes before what is shown; an event seen twice (pages
// overlap while a live session grows) is shown once, in order.
export function withOlderEvents(shown: readonly SessionEvent[], older: readonly SessionEvent[]): SessionEvent[] {
  const byId = new Map<string, SessionEvent>();
  for (const e of [...older, ...shown]) byId.set(e.id, e);
  return [...byId.values()].sort((a, b) => a.seq - b.seq);
}
