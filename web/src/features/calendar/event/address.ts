// Where an event lives: its tarvel's address for it, when the page may show
// it at all, and where the page goes after a delete or from its error screen.

export const EVENT_NOT_FOUND = 'Event not found';

export interface EventPlace {
  id: string;
  eventKind?: string | null;
  tarvel?: { id: string; name?: string | null; displayName?: string | null } | null;
  tarvelId?: string | null;
}

export const tarvelIdOf = (event: EventPlace): string | null => event.tarvel?.id ?? event.tarvelId ?? null;

const isExecution = (event: EventPlace) => (event.eventKind ?? '').toLowerCase() === 'workstream_execution';

// `routeTarvelId`: the id of the tarvel the route names, when it names one.
export function eventProblem(event: EventPlace | null | undefined, routeTarvelId: string | null): string | null {
  if (!event || isExecution(event)) return EVENT_NOT_FOUND;
  if (routeTarvelId !== null && tarvelIdOf(event) !== routeTarvelId) return EVENT_NOT_FOUND;
  return null;
}

// The event's own address inside its tarvel, the query kept; null when the
// workspace address is already where it belongs. Tarvels are routed by their
// name: a display name ("Launch plan") names no route.
export function canonicalEventPath(workspace: string, event: EventPlace, search: string): string | null {
  if (isExecution(event)) return null;
  const name = event.tarvel?.name;
  if (!name) return null;
  return '/' + workspace + '/tarvels/' + encodeURIComponent(name) + '/events/' + encodeURIComponent(event.id) + search;
}

// The occurrence the address asks for.
export function occurrenceParam(query: URLSearchParams): string | null {
  return query.get('occurrenceStartAt') || query.get('date') || null;
}

// The route's tarvel, else (asked for with `tarvelContext=1`) the event's.
export function tarvelContext(routeTarvel: string | null, query: URLSearchParams, event: EventPlace | null): string | null {
  if (routeTarvel) return routeTarvel;
  if (query.get('tarvelContext') === '1') return event?.tarvel?.name ?? null;
  return null;
}

export function eventsHome(workspace: string, tarvel: string | null): string {
  if (!workspace) return '/';
  return tarvel ? '/' + workspace + '/tarvels/' + tarvel + '/types/calendar_event' : '/' + workspace + '/calendar';
}

export const botsAddress = (workspace: string, tarvelName: string) => '/' + workspace + '/tarvels/' + tarvelName + '?triggers=1';

export function withEdit(search: string, on: boolean): string {
  const query = new URLSearchParams(search);
  if (on) query.set('edit', '1');
  else query.delete('edit');
  const text = query.toString();
  return text ? '?' + text : '';
}
