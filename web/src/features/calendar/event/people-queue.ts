// Every change of the event's people runs after the one before, whatever
// its lane; the lanes only count what is waiting, so each control knows
// when its own kind of change is busy. A failure does not stop the queue.

export type PeopleLane = 'attendees' | 'external-attendees' | 'settings';

export class PeopleQueue {
  private tail: Promise<unknown> = Promise.resolve();
  private pending: Record<PeopleLane, number> = { attendees: 0, 'external-attendees': 0, settings: 0 };
  private listeners = new Set<() => void>();

  run<T>(lane: PeopleLane, work: () => Promise<T>): Promise<T> {
    this.pending[lane] += 1;
    this.changed();
    const result = this.tail.then(work);
    const settle = () => {
      this.pending[lane] -= 1;
      this.changed();
    };
    this.tail = result.then(settle, settle);
    return result;
  }

  count(lane: PeopleLane): number {
    return this.pending[lane];
  }

  get busy(): boolean {
    return this.pending.attendees + this.pending['external-attendees'] + this.pending.settings > 0;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  private changed() {
    for (const listener of this.listeners) listener();
  }
}
