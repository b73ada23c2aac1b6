// The joined page's live parts, each held only while the page is shown.
import { useCallback, useEffect, useRef, useState } from 'react';
import { nextTickIn, readClock, type ClockReading } from './clock.ts';
import { applyJoinRequest, decisionFailure, type MeetingJoinRequest } from './requests.ts';
import type { MeetingServices } from './services.ts';
import { upsertTopic, type MeetingTopic } from './topics.ts';
import { attemptDelay, TRANSCRIPT_ATTEMPTS, type TimelineItem } from './transcript.ts';

export function useMeetingClock(startAt: string | null | undefined, endAt: string | null | undefined): ClockReading | null {
  const [now, setNow] = useState(() => Date.now());
  useEffect(() => {
    setNow(Date.now());
    // The next wait is set from inside the tick, so the clock keeps its own
    // rhythm whatever the page renders meanwhile.
    let timer: ReturnType<typeof setTimeout>;
    const tick = () => {
      const at = Date.now();
      setNow(at);
      timer = setTimeout(tick, nextTickIn(at, startAt, endAt));
    };
    timer = setTimeout(tick, nextTickIn(Date.now(), startAt, endAt));
    return () => clearTimeout(timer);
  }, [startAt, endAt]);
  return readClock(now, startAt, endAt);
}

// The event's transcript record, looked for a few times until it exists,
// then followed.
export function useTranscriptTimeline(services: MeetingServices, eventId: string | null, enabled: boolean): readonly TimelineItem[] | null {
  const [timeline, setTimeline] = useState<readonly TimelineItem[] | null>(null);
  useEffect(() => {
    if (!enabled || !eventId) return undefined;
    let ended = false;
    let timer: ReturnType<typeof setTimeout> | undefined;
    let stop: (() => void) | undefined;
    const attempt = async (n: number) => {
      try {
        const record = await services.findTranscript(eventId);
        if (ended) return;
        if (record) {
          setTimeline(record.timeline);
          stop = services.onTranscript(record.id, (next) => setTimeline(next.timeline));
          return;
        }
      } catch {
        // An answer that fails counts as one without a record.
      }
      if (ended || n + 1 >= TRANSCRIPT_ATTEMPTS) return;
      timer = setTimeout(() => void attempt(n + 1), attemptDelay(n + 1));
    };
    void attempt(0);
    return () => {
      ended = true;
      if (timer) clearTimeout(timer);
      stop?.();
    };
  }, [services, eventId, enabled]);
  return enabled ? timeline : null;
}

export function useMeetingTopics(services: MeetingServices, tarvelId: string | null) {
  const [topics, setTopics] = useState<MeetingTopic[]>([]);
  // The ids present when the list was first shown: no animation for them.
  const [initialIds, setInitialIds] = useState<ReadonlySet<string> | null>(null);
  const [tracking, setTracking] = useState(true);
  useEffect(() => {
    setTopics([]);
    setInitialIds(null);
    if (!tarvelId) return undefined;
    let ended = false;
    const stop = services.onTopic(tarvelId, (topic) => setTopics((list) => upsertTopic(list, topic)));
    services.loadTopics(tarvelId).then(
      (loaded) => {
        if (ended) return;
        setTopics((pushed) => pushed.reduce(upsertTopic, loaded));
        setInitialIds(new Set(loaded.map((t) => t.id)));
      },
      () => !ended && setInitialIds(new Set()),
    );
    return () => {
      ended = true;
      stop();
    };
  }, [services, tarvelId]);
  const latestTracking = useRef(tracking);
  latestTracking.current = tracking;
  const toggleTracking = useCallback(() => {
    if (!tarvelId) return;
    const enabled = !latestTracking.current;
    setTracking(enabled);
    services.setTopicsEnabled(tarvelId, enabled).catch(() => setTracking(!enabled));
  }, [services, tarvelId]);
  return { topics, initialIds, tracking, toggleTracking };
}

export function useJoinRequests(services: MeetingServices, eventId: string | null) {
  const [requests, setRequests] = useState<MeetingJoinRequest[]>([]);
  useEffect(() => {
    setRequests([]);
    if (!eventId) return undefined;
    return services.onJoinRequest(eventId, (push) => setRequests((list) => applyJoinRequest(list, push)));
  }, [services, eventId]);
  const decide = useCallback(
    (requestId: string, decision: 'admit' | 'deny') => {
      setRequests((list) => list.filter((r) => r.id !== requestId));
      services.decide(requestId, decision).catch((error: unknown) => reportError(decisionFailure(error)));
    },
    [services],
  );
  return { requests, decide };
}
