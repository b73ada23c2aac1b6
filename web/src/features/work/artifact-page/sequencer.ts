// Refetches of one page: each takes a number, only the newest one's answer
// is applied, and the record store's own copy may be shown only while no
// refetch is on its way (it could be older than what is coming).
export class RefreshSequencer {
  private latest = 0;
  private outstanding = new Set<number>();

  begin(): number {
    this.latest += 1;
    this.outstanding.add(this.latest);
    return this.latest;
  }

  // The request ended (answered or failed); true when its answer applies.
  settle(request: number): boolean {
    this.outstanding.delete(request);
    return request === this.latest;
  }

  maySnapshotApply(): boolean {
    return this.outstanding.size === 0;
  }

  // Another artifact: nothing of the last one may land.
  reset(): void {
    this.latest += 1;
    this.outstanding.clear();
  }
}
