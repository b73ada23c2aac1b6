// The needs-you context every page of the frame reads: the rows, what is
// snoozed, the count behind the bell and the Dock badge, and the changes a
// row offers. The frame mounts it once per window.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, useSyncExternalStore, type ReactNode } from 'react';
import type { ActivityFeedItem } from '@data/data/index.ts';
import { useCodingFolders } from '@features/ai/coding-folders/index.ts';
import { useCodingFolderSuggestionRows } from './coding-folder-rows.ts';
import { toast } from '@ground/kit/index.ts';
import { attentionFeedOf, attentionItemOf, batchesOf } from './attention.ts';
import { composeRows, fingerprintOf, needsYouCount, sectionsOf, snoozeKeyOf, type Sections } from './compose.ts';
import { broadcastChannelOf, NeedsYouController, NOT_CONNECTED, type NeedsYouChannel, type NeedsYouClock, type NeedsYouState } from './controller.ts';
import { ANSWER_FAILED, type answerInput, type Decision } from './decisions.ts';
import type { NeedsYouService, ObjectActivity, ReviewOverride } from './service.ts';
import { nextWeekAt, tomorrowAt, untilLabel as labelOfUntil } from './snooze.ts';
import type { HealthProblem, NeedsYouRow, RowTarvel } from './types.ts';

export const TOASTS = {
  markRead: 'Couldn’t mark these as read',
  update: 'Couldn’t update that item. Try again.',
  snooze: 'Couldn’t snooze that problem',
  unsnooze: 'Couldn’t unsnooze that problem',
} as const;

// The activity lane as the needs-you model uses it.
export interface AttentionSource {
  feed: readonly ActivityFeedItem[];
  markRead(sourceId: string): { rollback(): void };
}

export interface NeedsYouValue {
  items: NeedsYouRow[];
  snoozed: NeedsYouRow[];
  sections: Sections;
  untilLabel: string;
  count: number | null;
  loading: boolean;
  error: boolean;
  // Sources a listed tarvel could not read.
  unavailable: boolean;
  attentionFeed: ActivityFeedItem[];
  refresh: () => void;
  markRead: (ids: readonly string[]) => Promise<void>;
  snooze: (row: NeedsYouRow, when: 'tomorrow' | 'next-week') => Promise<void>;
  unsnooze: (row: NeedsYouRow) => Promise<void>;
  clear: (row: NeedsYouRow) => Promise<void>;
  reportAppErrors: () => void;
  loadDecision: (tarvelId: string, rootMessageId: string) => Promise<Decision | null>;
  answerDecision: (answer: ReturnType<typeof answerInput>) => Promise<Decision>;
  loadReviewOverride: ((id: string) => Promise<ReviewOverride | null>) | null;
  decideReviewOverride: (input: { id: string; decision: 'GRANT' | 'DECLINE'; reason: string; coverRule: boolean }) => Promise<ReviewOverride>;
  loadObjectActivity: (row: NeedsYouRow, objectId: string) => Promise<ObjectActivity[]>;
  workGroupOf: (object: { id: string }, tarvelId: string) => string | null;
  // A tarvel page's own rows, withdrawn by the function it answers.
  register: (entry: { tarvelId: string; needsYou: readonly NeedsYouRow[] }) => () => void;
  // The tarvel's health problems as the service last reported them (the
  // build pane marks its sections with them).
  healthProblemsOf: (tarvelId: string) => readonly HealthProblem[];
  now: () => number;
}

const NeedsYouContext = createContext<NeedsYouValue | null>(null);

export function useNeedsYou(): NeedsYouValue | null {
  return useContext(NeedsYouContext);
}

export interface NeedsYouProviderProps {
  // "<accountId>:<userId>", null while signed out.
  pair: string | null;
  workspace: string;
  // The tarvels in sidebar order.
  tarvels: readonly RowTarvel[];
  attention: AttentionSource | null;
  // Null without a connection to the service.
  service: NeedsYouService | null;
  windowId?: string;
  clock?: NeedsYouClock;
  channel?: NeedsYouChannel | null;
  canOpenAgentGuidance?: boolean;
  workGroupOf?: (object: { id: string }, tarvelId: string) => string | null;
  children: ReactNode;
}

const NO_FEED: readonly ActivityFeedItem[] = [];
// The suggestions' rows belong to no tarvel until the composition gives them one.
const GUIDANCE_TARVEL: RowTarvel = { id: '', name: '', href: '' };
const NO_PROBLEMS: readonly HealthProblem[] = [];
const newWindowId = () => (typeof crypto !== 'undefined' && 'randomUUID' in crypto ? crypto.randomUUID() : String(Math.random()));
const notConnected = () => Promise.reject(new Error(NOT_CONNECTED));

export function NeedsYouProvider(props: NeedsYouProviderProps) {
  const { pair, workspace, tarvels, attention, service, children } = props;
  const clock = props.clock;
  const [controller] = useState(
    () =>
      new NeedsYouController({
        fetch: service ? () => service.fetch() : null,
        windowId: props.windowId ?? newWindowId(),
        clock,
        channel: props.channel === undefined ? broadcastChannelOf() : props.channel,
      }),
  );
  useEffect(() => {
    controller.start();
    return () => controller.stop();
  }, [controller]);
  useEffect(() => {
    controller.setFetch(service ? () => service.fetch() : null);
    controller.setPair(service ? pair : null, workspace);
  }, [controller, pair, workspace, service]);
  useEffect(() => {
    const onFocus = () => controller.onFocusOrOnline();
    window.addEventListener('focus', onFocus);
    window.addEventListener('online', onFocus);
    return () => {
      window.removeEventListener('focus', onFocus);
      window.removeEventListener('online', onFocus);
    };
  }, [controller]);
  const state: NeedsYouState = useSyncExternalStore(controller.subscribe, controller.getState);
  const now = useCallback(() => (clock ? clock.now() : Date.now()), [clock]);

  const [registered, setRegistered] = useState<ReadonlyMap<string, readonly NeedsYouRow[]>>(new Map());
  const register = useCallback((entry: { tarvelId: string; needsYou: readonly NeedsYouRow[] }) => {
    setRegistered((m) => new Map(m).set(entry.tarvelId, entry.needsYou));
    return () =>
      setRegistered((m) => {
        if (m.get(entry.tarvelId) !== entry.needsYou) return m;
        const next = new Map(m);
        next.delete(entry.tarvelId);
        return next;
      });
  }, []);

  const feed = attention?.feed ?? NO_FEED;
  const names = useMemo(() => new Map(tarvels.map((t) => [t.id, t.name])), [tarvels]);
  const attentionItems = useMemo(() => {
    const at = new Date(now());
    return feed.map((f) => attentionItemOf(f, at, (id) => names.get(id) ?? null)).filter((i) => i !== null);
  }, [feed, names, now]);

  // This computer's coding-folder suggestions; the composition places them.
  const folders = useCodingFolders();
  const guidance = useCodingFolderSuggestionRows(GUIDANCE_TARVEL);
  const composition = useMemo(
    () =>
      composeRows({
        tarvels,
        records: state.records,
        attention: attentionItems,
        registered,
        guidance,
        hasCodingFolderController: folders !== null,
        canOpenAgentGuidance: props.canOpenAgentGuidance,
        now: now(),
      }),
    [tarvels, state.records, attentionItems, registered, guidance, folders, props.canOpenAgentGuidance, now],
  );

  const refresh = useCallback(() => void controller.refresh(), [controller]);
  const reportAppErrors = useCallback(() => controller.onAppErrorsReported(), [controller]);

  const attentionRef = useRef(attention);
  attentionRef.current = attention;
  const serviceRef = useRef(service);
  serviceRef.current = service;

  const markRead = useCallback(async (ids: readonly string[]) => {
    const lane = attentionRef.current;
    const marks = lane ? ids.map((id) => lane.markRead(id)) : [];
    const s = serviceRef.current;
    try {
      if (!s) throw new Error(NOT_CONNECTED);
      for (const batch of batchesOf(ids)) await s.markRead([...batch]);
    } catch (error) {
      for (const mark of marks) mark.rollback();
      toast.error(TOASTS.markRead);
      throw error;
    }
  }, []);

  const snooze = useCallback(
    async (row: NeedsYouRow, when: 'tomorrow' | 'next-week') => {
      const s = serviceRef.current;
      const at = new Date(now());
      const until = (when === 'tomorrow' ? tomorrowAt(at) : nextWeekAt(at)).toISOString();
      const problemKey = snoozeKeyOf(row.id);
      const fingerprint = fingerprintOf(row);
      try {
        await controller.change({
          tarvelId: row.tarvel.id,
          apply: (r) => ({ ...r, snoozes: [...r.snoozes.filter((x) => x.problemKey !== problemKey), { problemKey, fingerprint, until }] }),
          call: s ? () => s.snooze(row.tarvel.id, problemKey, fingerprint, until) : null,
        });
      } catch {
        toast.error(TOASTS.snooze);
      }
    },
    [controller, now],
  );

  const unsnooze = useCallback(
    async (row: NeedsYouRow) => {
      const s = serviceRef.current;
      const problemKey = snoozeKeyOf(row.id);
      try {
        await controller.change({
          tarvelId: row.tarvel.id,
          apply: (r) => ({ ...r, snoozes: r.snoozes.filter((x) => x.problemKey !== problemKey) }),
          call: s ? () => s.unsnooze(row.tarvel.id, problemKey) : null,
        });
      } catch {
        toast.error(TOASTS.unsnooze);
      }
    },
    [controller],
  );

  const clear = useCallback(
    async (row: NeedsYouRow) => {
      const action = row.clearAction;
      if (!action) return;
      const s = serviceRef.current;
      try {
        if (action.kind === 'dismiss-app-errors') {
          await controller.change({
            tarvelId: row.tarvel.id,
            apply: (r) => ({ ...r, appErrors: r.appErrors.filter((e) => e.appId !== action.id) }),
            call: s ? () => s.dismissAppErrors(action.id) : null,
          });
        } else {
          await controller.change({
            tarvelId: row.tarvel.id,
            apply: (r) => ({ ...r, skillsToPrune: r.skillsToPrune.filter((k) => k.skill.id !== action.id) }),
            call: s ? () => s.keepSkill(row.tarvel.id, action.id) : null,
          });
        }
      } catch {
        toast.error(TOASTS.update);
      }
    },
    [controller],
  );

  const value = useMemo<NeedsYouValue>(() => {
    const { items, snoozed } = composition;
    const listed = new Set(tarvels.map((t) => t.id));
    const unavailable = [...state.records.values()].some((r) => listed.has(r.tarvelId) && (r.unavailable.length > 0 || (r.health?.unavailable.length ?? 0) > 0));
    const s = service;
    return {
      items,
      snoozed,
      sections: sectionsOf(items),
      untilLabel: labelOfUntil(
        snoozed.flatMap((row) => state.records.get(row.tarvel.id)?.snoozes.filter((x) => x.problemKey === snoozeKeyOf(row.id)).map((x) => x.until) ?? []),
        new Date(now()),
      ),
      // Known before the record when the lane or this computer has something.
      count: state.loaded || attentionItems.length > 0 || guidance.length > 0 ? needsYouCount(items) : null,
      loading: state.loading,
      error: state.error,
      unavailable,
      attentionFeed: attentionFeedOf(feed),
      refresh,
      markRead,
      snooze,
      unsnooze,
      clear,
      reportAppErrors,
      loadDecision: s ? (t, m) => s.loadDecision(t, m) : notConnected,
      answerDecision: s
        ? (answer) =>
            s.answerDecision(answer).catch((error: unknown) => {
              throw new Error(error instanceof Error && error.message ? error.message : ANSWER_FAILED);
            })
        : notConnected,
      loadReviewOverride: s ? (id) => s.loadReviewOverride(id) : null,
      decideReviewOverride: s ? (input) => s.decideReviewOverride(input) : notConnected,
      loadObjectActivity: s ? (row, objectId) => s.loadObjectActivity(row.tarvel.id, objectId) : notConnected,
      workGroupOf: props.workGroupOf ?? (() => null),
      register,
      healthProblemsOf: (tarvelId) => state.records.get(tarvelId)?.health?.problems ?? NO_PROBLEMS,
      now,
    };
  }, [composition, tarvels, state, service, now, attentionItems.length, guidance.length, feed, refresh, reportAppErrors, markRead, snooze, unsnooze, clear, props.workGroupOf, register]);

  return <NeedsYouContext.Provider value={value}>{children}</NeedsYouContext.Provider>;
}

// A tarvel page's own rows, shown while the page is mounted.
export function useRegisterNeedsYouRows(tarvelId: string | null, rows: readonly NeedsYouRow[]): void {
  const register = useNeedsYou()?.register;
  useEffect(() => (register && tarvelId ? register({ tarvelId, needsYou: rows }) : undefined), [register, tarvelId, rows]);
}
