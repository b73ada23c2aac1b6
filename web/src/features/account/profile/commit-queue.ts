// Profile fields are saved as they lose focus. One save runs at a time;
// changes made meanwhile are gathered and sent together in the next one, and
// a change equal to what was last saved or is about to be sends nothing.

export type ProfileFields = Partial<Record<'firstName' | 'lastName' | 'bio', string>>;

export interface CommitQueueDeps {
  save(changes: ProfileFields): Promise<void>;
  // A failed save; later changes are still sent.
  failed(message: string): void;
}

export const SAVE_FAILURE = 'Could not save your profile.';

export class ProfileCommitQueue {
  private saved: ProfileFields;
  private inFlight: ProfileFields | null = null;
  private gathered: ProfileFields = {};
  private idle: Promise<void> = Promise.resolve();

  constructor(
    initial: ProfileFields,
    private readonly deps: CommitQueueDeps,
  ) {
    this.saved = { ...initial };
  }

  // The service's newer values, for fields with nothing on the way.
  follow(values: ProfileFields): void {
    this.saved = { ...this.saved, ...values };
  }

  // The value a field will have once everything queued is saved.
  intended(field: keyof ProfileFields): string | undefined {
    return this.gathered[field] ?? this.inFlight?.[field] ?? this.saved[field];
  }

  // Resolves once this change (and all before it) has settled.
  commit(changes: ProfileFields): Promise<void> {
    let any = false;
    for (const [field, value] of Object.entries(changes) as [keyof ProfileFields, string][]) {
      if (value === this.intended(field)) continue;
      this.gathered[field] = value;
      any = true;
    }
    if (any && this.inFlight === null) this.idle = this.drain();
    return this.idle;
  }

  private async drain(): Promise<void> {
    while (Object.keys(this.gathered).length > 0) {
      const batch = this.gathered;
      this.gathered = {};
      this.inFlight = batch;
      try {
        await this.deps.save(batch);
        this.saved = { ...this.saved, ...batch };
      } catch (error) {
        this.deps.failed(error instanceof Error && error.message.trim() !== '' ? error.message : SAVE_FAILURE);
      } finally {
        this.inFlight = null;
      }
    }
  }
}
