// Reloads asked for in a burst (pushes, finished writes) become one: each
// request restarts a short wait, and only its end raises the fetch key.

export const REFETCH_WAIT_MS = 300;

export class RefetchWait {
  private timer: ReturnType<typeof setTimeout> | null = null;

  constructor(
    private readonly fire: () => void,
    private readonly wait = REFETCH_WAIT_MS,
  ) {}

  request(): void {
    this.cancel();
    this.timer = setTimeout(() => {
      this.timer = null;
      this.fire();
    }, this.wait);
  }

  // A fetch of its own (after a write) makes the pending one needless.
  cancel(): void {
    if (this.timer !== null) clearTimeout(this.timer);
    this.timer = null;
  }

  get pending(): boolean {
    return this.timer !== null;
  }
}
