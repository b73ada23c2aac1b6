// Page views, control exposures, clicks and attempts of one page visit.
// A new epoch (permission, generation, revision, path or tarvel changed) is a
// new visit: what was reported under the old one says nothing about this one.
import type { ControlKey, EventName, EventProperties } from './events.ts';

export type TrackerReport = (eventName: EventName, properties: EventProperties) => boolean;

export class PageTrackers {
  private epoch: string | null = null;
  private visitId = '';
  private viewed = false;
  private opened = false;
  private exposures = new Map<string, string>();

  constructor(
    private uuid: () => string,
    private report: TrackerReport,
  ) {}

  setEpoch(epoch: string): void {
    if (epoch === this.epoch) return;
    this.epoch = epoch;
    this.visitId = this.uuid();
    this.viewed = false;
    this.opened = false;
    this.exposures.clear();
  }

  get pageVisitId(): string {
    return this.visitId;
  }

  pageView(): boolean {
    if (this.viewed) return false;
    this.viewed = this.report('page_view', { pageVisitId: this.visitId });
    return this.viewed;
  }

  private exposureOf(controlKey: ControlKey): string | null {
    const known = this.exposures.get(controlKey);
    if (known) return known;
    const exposureId = this.uuid();
    if (!this.report('cta_exposed', { controlKey, pageVisitId: this.visitId, exposureId })) return null;
    this.exposures.set(controlKey, exposureId);
    return exposureId;
  }

  expose(controlKey: ControlKey): boolean {
    return this.exposureOf(controlKey) !== null;
  }

  click(controlKey: ControlKey): boolean {
    const exposureId = this.exposureOf(controlKey);
    return exposureId !== null && this.report('cta_clicked', { controlKey, pageVisitId: this.visitId, exposureId });
  }

  attempt(controlKey: ControlKey): boolean {
    const exposureId = this.exposureOf(controlKey);
    return exposureId !== null && this.report('action_attempted', { controlKey, pageVisitId: this.visitId, exposureId, attemptId: this.uuid() });
  }

  itemOpened(): boolean {
    if (this.opened) return false;
    this.opened = this.report('item_opened', { pageVisitId: this.visitId });
    return this.opened;
  }
}
