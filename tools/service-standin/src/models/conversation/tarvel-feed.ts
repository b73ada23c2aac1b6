// A tarvel's activity feed as the service keeps it: events seeded through
// `POST tarvel-feed` {events}, answered newest first up to `first`, and
// events (or pins/pages signals) sent live with `POST tarvel-feed/push`
// {event} to the subscriptions of that event's tarvel. `GET tarvel-feed`
// answers the kept events. A seeded fixture for the history still wins, so
// a test can script a failure ("forbidden", …).
import { isRecord } from '../../records.ts';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

export const FEED_QUERY = 'useTarvelFeedQuery';
export const FEED_SUBSCRIPTION = 'useTarvelFeedEventSubscription';

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

// Newest first; ties by id, descending.
function newestFirst(a: Json, b: Json): number {
  const d = Date.parse(text(b.occurredAt)) - Date.parse(text(a.occurredAt));
  if (d !== 0 && !Number.isNaN(d)) return d;
  return text(a.id) < text(b.id) ? 1 : text(a.id) > text(b.id) ? -1 : 0;
}

function eventProblem(value: unknown, path: string): string | undefined {
  if (!isRecord(value)) return `${path}: expected an object`;
  for (const key of ['id', 'tarvelId', 'occurredAt', 'verb']) {
    if (typeof value[key] !== 'string' || value[key] === '') return `${path}.${key}: expected a text`;
  }
  if (Number.isNaN(Date.parse(text(value.occurredAt)))) return `${path}.occurredAt: not a time`;
  return undefined;
}

export class TarvelFeedModel implements StandinModel {
  private events = new Map<string, Json>();

  constructor(private readonly push: Push) {}

  reset(): void {
    this.events.clear();
  }

  history(tarvelId: string, first: number): Json[] {
    const count = Number.isInteger(first) && first > 0 ? first : 0;
    return [...this.events.values()].filter((e) => e.tarvelId === tarvelId).sort(newestFirst).slice(0, count);
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName !== FEED_QUERY) return undefined;
    return { tarvelFeed: (args: Json) => this.history(text(args.tarvelId), typeof args.first === 'number' ? args.first : 0) };
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET tarvel-feed':
        return { ok: true, value: [...this.events.values()].sort(newestFirst) };
      case 'POST tarvel-feed': {
        if (!Array.isArray(body.events)) return { ok: false, error: 'events must be a list' };
        const problem = body.events.map((e, i) => eventProblem(e, `events[${i}]`)).find((p) => p !== undefined);
        if (problem) return { ok: false, error: problem };
        for (const event of body.events as Json[]) this.events.set(text(event.id), event);
        return { ok: true, value: { kept: this.events.size } };
      }
      case 'POST tarvel-feed/push': {
        const problem = eventProblem(body.event, 'event');
        if (problem) return { ok: false, error: problem };
        const event = body.event as Json;
        // A signal tells the pane to reload; it is no event of the history.
        if (!event.signal) this.events.set(text(event.id), event);
        const delivered = this.push(FEED_SUBSCRIPTION, { tarvelFeedEvent: event }, (variables) => variables?.tarvelId === event.tarvelId);
        return { ok: true, value: { delivered } };
      }
      default:
        return undefined;
    }
  }
}
