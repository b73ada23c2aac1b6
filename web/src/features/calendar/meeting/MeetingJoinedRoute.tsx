// The joined meeting: header with the clock, the main panel with the video
// link and the waiting guests, and the meeting's chat with its topics.
import './meeting.css';
import { useEffect, useMemo } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { useNavigate } from 'react-router';
import { Button } from '@ground/kit/index.ts';
import { MEETING_WINDOW_SWITCH, useDesktopEvent, usePlatform } from '@data/desktop/index.ts';
import { openExternal } from '@data/navigation/index.ts';
import { isDesktop } from '@ground/platform/index.ts';
import { useMeetingPage } from './context.ts';
import { useJoinRequests, useMeetingClock, useMeetingTopics, useTranscriptTimeline } from './hooks.ts';
import { MeetingChat } from './MeetingChat.tsx';
import { MeetingTopics } from './MeetingTopics.tsx';
import { meetingServices } from './services.ts';
import { joinedSwitchTarget } from './switching.ts';

export function MeetingJoinedRoute() {
  const page = useMeetingPage();
  const environment = useRelayEnvironment();
  const services = useMemo(() => meetingServices(environment), [environment]);
  const navigate = useNavigate();
  const platform = usePlatform();
  const info = page.joinInfo;
  const eventId = info?.event?.id ?? null;
  const tarvel = info?.meetingTarvel ?? null;
  const title = info?.event?.title ?? '';

  useDesktopEvent<unknown>(MEETING_WINDOW_SWITCH, isDesktop(), (payload) => {
    const target = joinedSwitchTarget(payload, page.meetingId);
    if (target) navigate(target, { replace: true });
  });

  // The chat so far once more from the network as the page opens.
  useEffect(() => {
    services.refetchPage(page.meetingId, page.account.id).catch(() => undefined);
  }, [services, page.meetingId, page.account.id]);

  const clock = useMeetingClock(info?.occurrenceStartAt, info?.occurrenceEndAt);
  const timeline = useTranscriptTimeline(services, eventId, info?.transcriptInChatEnabled === true);
  const topics = useMeetingTopics(services, tarvel?.id ?? null);
  const { requests, decide } = useJoinRequests(services, eventId);
  const video = info?.primaryJoinTarget?.kind === 'video_conference' && info.primaryJoinTarget.url ? info.primaryJoinTarget.url : null;
  const tarvelName = tarvel?.name || 'meeting';
  const userId = info?.currentUser?.id ?? null;
  const memberIds = useMemo(() => {
    const ids = new Set<string>();
    if (info?.currentUser?.id) ids.add(info.currentUser.id);
    for (const a of info?.attendees ?? []) ids.add(a.id);
    return [...ids];
  }, [info]);

  return (
    <div className="meeting-page" data-meeting-id={page.meetingId}>
      <header
        className="meeting-header"
        data-drag-region=""
        data-traffic-lights={platform.hasMacOSTrafficLights ? '' : undefined}
        data-windows-controls={platform.hasWindowsControls ? '' : undefined}
      >
        <h1 className="meeting-header__title">{title}</h1>
        {clock ? (
          <span className="meeting-clock" role="timer" data-overrun={clock.overrun ? 'true' : undefined}>
            {clock.text}
          </span>
        ) : null}
      </header>
      <div className="meeting-body">
        <main className="meeting-main">
          <h2>Tarvels meeting</h2>
          <p>Use this space for meeting chat, topics, and shared context. Video opens separately when a conference link is available.</p>
          {video ? (
            <Button onClick={() => void openExternal(video).catch(() => undefined)}>Join video conference</Button>
          ) : null}
          {requests.length > 0 ? (
            <section className="meeting-guests" aria-label="Guests waiting to join">
              <h3>Guests waiting to join</h3>
              <ul>
                {requests.map((r) => (
                  <li key={r.id} data-request-id={r.id}>
                    <span className="meeting-guests__name">{r.displayName}</span> <span>wants to join</span>
                    <Button variant="outline" size="sm" onClick={() => decide(r.id, 'deny')}>
                      Deny
                    </Button>
                    <Button size="sm" onClick={() => decide(r.id, 'admit')}>
                      Admit
                    </Button>
                  </li>
                ))}
              </ul>
            </section>
          ) : null}
        </main>
        {tarvel ? (
          <MeetingChat
            key={tarvel.id}
            services={services}
            tarvelId={tarvel.id}
            tarvelName={tarvelName}
            userId={userId}
            accountId={page.account.id}
            messages={info?.tarvelMessages ?? []}
            timeline={timeline}
            reactionShortcuts={page.reactionShortcuts as never}
            reactionTypes={page.reactionTypes}
            uploads
            memberIds={memberIds}
          >
            <MeetingTopics topics={topics.topics} initialIds={topics.initialIds} tracking={topics.tracking} onToggleTracking={topics.toggleTracking} />
          </MeetingChat>
        ) : null}
      </div>
    </div>
  );
}
