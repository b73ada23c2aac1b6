// A member of the workspace: who they are, when they are, where else they
// are, and what they have been doing with the viewer.
import { Link, useNavigate } from 'react-router';
import { PersonAvatar, TarvelAvatar } from '@features/common/avatars/index.ts';
import { kindIcon } from '@ground/item-types/index.ts';
import { Button } from '@ground/kit/index.ts';
import { relativeTime } from '@ground/kit/index.ts';
import { ActivityHeatmap } from './ActivityHeatmap.tsx';
import { dateInZone, HEATMAP_KINDS } from './heatmap.ts';
import { canMentionToAi } from './kinds.ts';
import { ExternalLink, githubProfileUrl, MailLink, slackUserUrl } from './links.tsx';
import { localTimeLine, presenceLine } from './member-text.ts';
import { MentionButton } from './MentionButton.tsx';
import type { MemberActivity, MemberRecord } from './types.ts';

const ACTIVITY_ICONS: Readonly<Record<string, string>> = {
  thread: 'thread',
  channel: 'slack',
  workstream: 'workstream',
  artifact: 'document',
  calendar_event: 'calendar_event',
};

// Kinds the interface does not know are left out.
const shownActivity = (items: readonly MemberActivity[]) => items.filter((a) => (HEATMAP_KINDS as readonly string[]).includes(a.activityType));

export interface MemberViewProps {
  id: string;
  record: MemberRecord | null;
  viewerId: string | null;
  viewerZone: string | null;
  workspace: string | null;
  narrow: boolean;
  now: number;
  onClose: () => void;
}

export function MemberView({ id, record, viewerId, viewerZone, workspace, narrow, now, onClose }: MemberViewProps) {
  const navigate = useNavigate();
  if (!record) return <p className="participant-empty">User not found</p>;
  const { user, profile } = record;
  const name = user.displayName || user.fullName || user.email || 'Unknown';
  const own = viewerId !== null && viewerId === user.id;
  const zone = user.timezone?.trim() || null;
  const github = user.linkedIdentities?.github;
  const slack = user.linkedIdentities?.slack;
  const recent = shownActivity(profile?.visibleRecentActivity ?? []);
  const shared = profile?.sharedTarvelsWithViewer ?? [];
  const go = (to: string) => {
    onClose();
    navigate(to);
  };
  return (
    <div className="participant-view" data-kind="User">
      <header className="participant-head">
        <PersonAvatar entity={{ id: user.id, displayName: name, avatarUrl: user.avatarUrl, presenceStatus: user.presenceStatus ?? 'offline' }} size="lg" showPresence />
        <div>
          <h3 className="participant-name-line">{name}</h3>
          <p className="participant-muted">{presenceLine(user.presenceStatus, user.lastLoginAt, now)}</p>
          <p className="participant-muted" data-slot="local-time">
            {localTimeLine({ personZone: zone, viewerZone, ownProfile: own, now })}
          </p>
        </div>
      </header>
      {user.fullName && user.fullName !== name ? <p>{user.fullName}</p> : null}
      {user.bio ? <p className="participant-bio">{user.bio}</p> : null}
      {user.isActive === false ? <p className="participant-badge">Deactivated</p> : null}
      {user.email ? (
        <p>
          <MailLink email={user.email} />
        </p>
      ) : null}
      {github || slack ? (
        <ul className="participant-accounts" aria-label="Linked accounts">
          {github ? (
            <li>
              GitHub <ExternalLink href={githubProfileUrl(github.login)}>{'@' + github.login}</ExternalLink>
            </li>
          ) : null}
          {slack ? (
            <li>
              Slack{' '}
              {slack.teamId ? (
                <ExternalLink href={slackUserUrl(slack.teamId, slack.userId)}>{'@' + (slack.name || slack.userId)}</ExternalLink>
              ) : (
                <span>{'@' + (slack.name || slack.userId)}</span>
              )}
            </li>
          ) : null}
        </ul>
      ) : null}
      {canMentionToAi('User', id) ? <MentionButton id={id} /> : null}
      <section aria-label="Activity">
        <h4>Last 90 days · their time</h4>
        <ActivityHeatmap days={profile?.activityHeatmap ?? []} today={dateInZone(now, zone)} zone={zone ?? 'UTC'} />
      </section>
      <section aria-label="We work together">
        <h4>We work together</h4>
        {shared.length === 0 ? (
          <p className="participant-muted">No shared tarvels yet</p>
        ) : (
          <ul className="participant-tarvels">
            {shared.map((t) => (
              <li key={t.id}>
                <Link to={'/' + (workspace ?? '') + '/tarvels/' + encodeURIComponent(t.routeName || t.name)} onClick={onClose}>
                  <TarvelAvatar tarvel={{ name: t.displayName || t.name, color: t.color, iconReaction: t.iconReaction, visibility: t.visibility }} size="sm" />
                  <span>{t.displayName || t.name}</span>
                </Link>
              </li>
            ))}
          </ul>
        )}
      </section>
      <section aria-label="Recent">
        <h4>Recent</h4>
        {recent.length === 0 ? (
          <p className="participant-muted">No shared activity yet</p>
        ) : (
          <ul className="participant-recent">
            {recent.map((a) => {
              const Icon = kindIcon(ACTIVITY_ICONS[a.activityType] ?? 'document');
              return (
                <li key={a.id}>
                  <Icon aria-hidden="true" size={14} />
                  <span>{a.title || 'Untitled'}</span>
                  <span className="participant-muted">{relativeTime(a.timestamp, now) ?? ''}</span>
                </li>
              );
            })}
          </ul>
        )}
      </section>
      <footer className="participant-actions">
        {own && workspace ? (
          <Button variant="outline" onClick={() => go('/' + workspace + '/users/' + encodeURIComponent(user.id) + '?edit=true')}>
            Edit profile
          </Button>
        ) : null}
        {narrow && workspace ? (
          <Button variant="outline" onClick={() => go('/' + workspace + '/users/' + encodeURIComponent(user.id))}>
            View Full Profile
          </Button>
        ) : null}
      </footer>
    </div>
  );
}
