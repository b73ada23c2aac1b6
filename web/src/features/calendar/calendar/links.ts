// The addresses the calendar makes and opens. Join opens only web
// addresses and "Open in Apple Calendar" only "webcal:" ones: a link from an
// event or a feed is outside input and must not start anything else.

export function webAddress(url: string | null | undefined): string | null {
  if (!url) return null;
  try {
    const parsed = new URL(url.trim());
    return parsed.protocol === 'http:' || parsed.protocol === 'https:' ? parsed.href : null;
  } catch {
    return null;
  }
}

export function webcalAddress(url: string | null | undefined): string | null {
  if (!url) return null;
  try {
    return new URL(url.trim()).protocol === 'webcal:' ? url.trim() : null;
  } catch {
    return null;
  }
}

// The in-app address of an event (with the occurrence of a series).
export function eventPath(workspace: string, id: string, occurrenceStartAt?: string | null): string {
  const path = '/' + workspace + '/calendar/' + encodeURIComponent(id);
  return occurrenceStartAt ? path + '?occurrenceStartAt=' + encodeURIComponent(occurrenceStartAt) : path;
}

// "Copy event link": on the service's web origin, since the window's own
// origin is useless outside the app.
export function copyableEventLink(webOrigin: string, workspace: string, id: string, start: string): string {
  return webOrigin.replace(/\/+$/, '') + '/' + workspace + '/calendar/' + encodeURIComponent(id) + '?date=' + encodeURIComponent(start);
}

// Where a calendar's "create" request goes.
export function newEventPath(workspace: string, start: Date | null, end: Date | null): string {
  const query = new URLSearchParams({ preset: 'event' });
  if (start && end && end > start) {
    query.set('startAt', start.toISOString());
    query.set('endAt', end.toISOString());
  }
  return '/' + workspace + '/calendar/new?' + query.toString();
}

export function editEventPath(workspace: string, id: string, occurrenceStartAt: string | null): string {
  const query = new URLSearchParams({ edit: '1' });
  if (occurrenceStartAt) query.set('occurrenceStartAt', occurrenceStartAt);
  return '/' + workspace + '/calendar/' + encodeURIComponent(id) + '?' + query.toString();
}
