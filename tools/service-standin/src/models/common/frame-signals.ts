// The workspace frame's signals as the service sees them: presence sessions
// with their heartbeats, ends and mode changes, page reports, read marks and
// acknowledgements. Every call is kept, in order, and listed by
// `GET frame-signals`; `POST frame-signals/summary` seeds the sidebar's
// activity summary. A seeded fixture for one of these operations still wins.
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

export interface FrameSignalCall {
  at: number;
  operationName: string;
  args: Record<string, unknown>;
}

const EMPTY_SUMMARY = { unreadTotal: 0, todayEvents: [], tomorrowFirstEvent: null };

export class FrameSignalsModel implements StandinModel {
  private calls: FrameSignalCall[] = [];
  private nextSession = 1;
  private summary: Record<string, unknown> = EMPTY_SUMMARY;

  reset(): void {
    this.calls = [];
    this.nextSession = 1;
    this.summary = EMPTY_SUMMARY;
  }

  private record<T>(operationName: string, answer: (args: Record<string, unknown>) => T) {
    return (args: Record<string, unknown>) => {
      this.calls.push({ at: Date.now(), operationName, args: { ...args } });
      return answer(args);
    };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    switch (operationName) {
      case 'layoutCreatePresenceSessionMutation':
        return { createPresenceSession: this.record(operationName, () => ({ id: 'ps_' + this.nextSession++ })) };
      case 'layoutPresenceHeartbeatMutation':
        return { presenceHeartbeat: this.record(operationName, () => true) };
      case 'layoutEndPresenceSessionMutation':
        return { endPresenceSession: this.record(operationName, () => true) };
      case 'layoutSetPresenceModeMutation':
        return { setPresenceMode: this.record(operationName, (args) => ({ presenceMode: String(args.mode) })) };
      case 'reportViewerRecentPageMutation':
        return { reportViewerRecentPage: this.record(operationName, () => true) };
      case 'workspaceNavigatorSidebarMarkActivityReadMutation':
        return { markActivityRead: this.record(operationName, () => true) };
      case 'workspaceNavigatorSidebarAcknowledgeCtaMutation':
        return { acknowledgeCta: this.record(operationName, () => true) };
      case 'activityBulkReadMarkAllJoinedTarvelActivityReadMutation':
        return { markAllJoinedTarvelActivityRead: this.record(operationName, () => ({ updatedCount: 0 })) };
      case 'layoutSidebarActivitySummaryQuery':
        return {
          sidebarActivitySummary: () => ({
            ...this.summary,
            todayEvents: ({ first }: { first: number }) => ((this.summary.todayEvents as unknown[]) ?? []).slice(0, Math.max(0, first)),
          }),
        };
      default:
        return undefined;
    }
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    if (key === 'GET frame-signals') return { ok: true, value: this.calls };
    if (key === 'POST frame-signals/summary') {
      if (!Number.isInteger(body.unreadTotal) || (body.unreadTotal as number) < 0) return { ok: false, error: 'unreadTotal must be a whole number' };
      if (body.todayEvents !== undefined && !Array.isArray(body.todayEvents)) return { ok: false, error: 'todayEvents must be a list' };
      if (body.tomorrowFirstEvent !== undefined && body.tomorrowFirstEvent !== null && !isRecord(body.tomorrowFirstEvent)) {
        return { ok: false, error: 'tomorrowFirstEvent must be an object or null' };
      }
      this.summary = { unreadTotal: body.unreadTotal, todayEvents: body.todayEvents ?? [], tomorrowFirstEvent: body.tomorrowFirstEvent ?? null };
      return { ok: true, value: true };
    }
    return undefined;
  }
}
