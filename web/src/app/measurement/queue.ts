// Optional events wait here and leave in small batches: at most one request
// at a time, nothing older than a minute, and a full queue forgets its
// oldest event rather than the newest.
import type { MeasurementEvent } from './events.ts';

export const QUEUE_LIMIT = 100;
export const FLUSH_EVERY_MS = 2_000;
export const BATCH_LIMIT = 20;
export const EVENT_MAX_AGE_MS = 60_000;

export interface EventBatch {
  events: MeasurementEvent[];
  signal: AbortSignal;
}

export interface EventQueueOptions {
  now: () => number;
  // Sends one batch; its failure is ignored (the batch is not retried).
  send: (batch: EventBatch) => Promise<unknown>;
}

export class EventQueue {
  private queued: { event: MeasurementEvent; at: number }[] = [];
  private inFlight: AbortController | null = null;

  constructor(private options: EventQueueOptions) {}

  get size(): number {
    return this.queued.length;
  }

  get sending(): boolean {
    return this.inFlight !== null;
  }

  push(event: MeasurementEvent): void {
    this.queued.push({ event, at: this.options.now() });
    if (this.queued.length > QUEUE_LIMIT) this.queued.splice(0, this.queued.length - QUEUE_LIMIT);
  }

  // Permission lost, or the batch would go to another member, generation or
  // tarvel: nothing queued or in flight may leave.
  clear(): void {
    this.queued = [];
    this.inFlight?.abort();
    this.inFlight = null;
  }

  async flush(): Promise<void> {
    if (this.inFlight) return;
    const oldest = this.options.now() - EVENT_MAX_AGE_MS;
    this.queued = this.queued.filter((entry) => entry.at >= oldest);
    if (this.queued.length === 0) return;
    const batch = this.queued.splice(0, BATCH_LIMIT).map((entry) => entry.event);
    const controller = new AbortController();
    this.inFlight = controller;
    try {
      await this.options.send({ events: batch, signal: controller.signal });
    } catch {
      // Optional analytics: a lost batch is not worth a retry.
    } finally {
      if (this.inFlight === controller) this.inFlight = null;
    }
  }
}
