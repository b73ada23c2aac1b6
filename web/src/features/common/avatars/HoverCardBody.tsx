// What each entity type's card shows.
import type { ReactNode } from 'react';
import type { EntityType } from '@ground/kit/index.ts';
import { Button } from '@ground/kit/index.ts';
import { PersonAvatar } from './PersonAvatar';
import { TarvelAvatar } from './TarvelAvatar';
import { WorkstreamAvatar } from './WorkstreamAvatar';
import { calendarEventTime, countLabel, updatedLabel } from './hover-text';

type Data = Record<string, unknown>;

const text = (value: unknown): string | null => (typeof value === 'string' && value ? value : null);
const num = (value: unknown): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0);

const NOT_FOUND: Partial<Record<EntityType, string>> = {
  EmailUser: 'Email user not found',
  SlackUser: 'Slack user not found',
  CanonicalActor: 'Actor not found',
  ConnectionActorGroup: 'Group not found',
};

function Line({ slot, children }: { slot: string; children: ReactNode }) {
  return children === null || children === undefined || children === '' ? null : <p data-slot={slot}>{children}</p>;
}

function ViewProfile({ id, onViewProfile }: { id: string; onViewProfile?: (id: string) => void }) {
  return onViewProfile ? (
    <Button variant="link" size="sm" onClick={() => onViewProfile(id)}>
      View profile
    </Button>
  ) : null;
}

export function HoverCardBody({ type, id, state, data, now = Date.now(), timeZone, onViewProfile }: {
  type: EntityType | null;
  id: string;
  state: 'idle' | 'loading' | 'done' | 'failed';
  data: unknown;
  now?: number;
  timeZone?: string | null;
  onViewProfile?: (id: string) => void;
}) {
  if (type === 'Tarvel' && state === 'loading') return <p data-slot="hover-card-loading">Loading Tarvel</p>;
  if (state !== 'done' || !type) return null;
  const d = (data ?? null) as Data | null;
  if (!d) return NOT_FOUND[type] ? <p data-slot="hover-card-not-found">{NOT_FOUND[type]}</p> : null;
  switch (type) {
    case 'User':
      return (
        <div data-slot="hover-card" data-entity="User">
          <PersonAvatar entity={{ id, displayName: text(d.displayName), avatarUrl: text(d.avatarUrl), presenceStatus: text(d.presenceStatus) }} size="lg" />
          <Line slot="hover-card-title">{text(d.displayName)}</Line>
          <Line slot="hover-card-subtitle">{text(d.fullName) !== text(d.displayName) ? text(d.fullName) : null}</Line>
          <Line slot="hover-card-bio">{text(d.bio)}</Line>
          {text(d.githubLogin) ? (
            <a data-slot="hover-card-github" href={`https://github.com/${encodeURIComponent(text(d.githubLogin)!)}`} target="_blank" rel="noreferrer external">
              {text(d.githubLogin)}
            </a>
          ) : null}
          {d.isActive === false ? <Line slot="hover-card-badge">Deactivated</Line> : null}
          <ViewProfile id={id} onViewProfile={onViewProfile} />
        </div>
      );
    case 'EmailUser':
      return (
        <div data-slot="hover-card" data-entity="EmailUser">
          <Line slot="hover-card-title">{text(d.name)}</Line>
          <Line slot="hover-card-subtitle">{text(d.email)}</Line>
          <ViewProfile id={id} onViewProfile={onViewProfile} />
        </div>
      );
    case 'SlackUser':
      return (
        <div data-slot="hover-card" data-entity="SlackUser">
          <PersonAvatar entity={{ id, displayName: text(d.displayName) ?? text(d.name), avatarUrl: text(d.avatarUrl) }} size="lg" />
          <Line slot="hover-card-title">{text(d.displayName) ?? text(d.name)}</Line>
          <Line slot="hover-card-kind">{d.isChannel ? 'Slack Channel' : 'Slack User'}</Line>
          <Line slot="hover-card-subtitle">{text(d.email)}</Line>
          <ViewProfile id={id} onViewProfile={onViewProfile} />
        </div>
      );
    case 'CanonicalActor': {
      const identities = Array.isArray(d.identities) ? (d.identities as Data[]) : [];
      return (
        <div data-slot="hover-card" data-entity="CanonicalActor">
          <Line slot="hover-card-title">{text(d.displayName)}</Line>
          <Line slot="hover-card-kind">{'isLinked' in d ? (d.isLinked ? 'Linked' : 'External') : 'External'}</Line>
          <Line slot="hover-card-subtitle">{text(d.primaryEmail) ?? text(d.email)}</Line>
          <Line slot="hover-card-handle">{text(d.handle) ? `@${text(d.handle)}` : null}</Line>
          <Line slot="hover-card-home">{text(d.homeWorkspaceName) ? `From ${text(d.homeWorkspaceName)}` : null}</Line>
          {identities.length > 0 ? (
            <div data-slot="hover-card-identities">
              <p>Identities</p>
              <ul>
                {identities.map((identity, i) => (
                  <li key={i}>
                    {text(identity.providerType)} {text(identity.externalId)}
                  </li>
                ))}
              </ul>
            </div>
          ) : null}
        </div>
      );
    }
    case 'ConnectionActorGroup': {
      const members = Array.isArray(d.memberPreview) ? (d.memberPreview as Data[]) : [];
      return (
        <div data-slot="hover-card" data-entity="ConnectionActorGroup">
          <Line slot="hover-card-title">{text(d.name)}</Line>
          <Line slot="hover-card-description">{text(d.description)}</Line>
          <div data-slot="hover-card-members">
            <p>Members</p>
            {members.map((m) => (
              <PersonAvatar key={String(m.id)} entity={{ id: String(m.id), displayName: text(m.displayName), avatarUrl: text(m.avatarUrl) }} size="xs" />
            ))}
            <span data-slot="hover-card-member-count">{num(d.memberCount)}</span>
          </div>
        </div>
      );
    }
    case 'Tarvel':
      return (
        <div data-slot="hover-card" data-entity="Tarvel">
          <TarvelAvatar tarvel={{ name: text(d.displayName) ?? text(d.name) ?? '', color: text(d.displayColor) ?? text(d.color), iconReaction: d.iconReaction as never, isProtected: Boolean(d.isProtected), visibility: text(d.visibility) }} size="lg" />
          <Line slot="hover-card-title">{text(d.displayName) ?? text(d.name)}</Line>
          <Line slot="hover-card-host">{d.shareMode === 'shared' && d.side === 'guest' ? text(d.hostAccountName) : null}</Line>
          <Line slot="hover-card-members">{countLabel(num(d.memberCount), 'member', 'members')}</Line>
          <Line slot="hover-card-preview">{text(d.lastMessagePreview)}</Line>
        </div>
      );
    case 'Document':
      return (
        <div data-slot="hover-card" data-entity="Document">
          <Line slot="hover-card-title">{text(d.title)}</Line>
          <Line slot="hover-card-owner">{text(d.ownerName)}</Line>
          <Line slot="hover-card-updated">{text(d.updatedAt) ? updatedLabel(text(d.updatedAt)!, now) : null}</Line>
          <Line slot="hover-card-preview">{text(d.contentPreview)}</Line>
        </div>
      );
    case 'Datatable':
      return (
        <div data-slot="hover-card" data-entity="Datatable">
          <Line slot="hover-card-title">{text(d.name)}</Line>
          <Line slot="hover-card-description">{text(d.description)}</Line>
          <Line slot="hover-card-counts">
            {countLabel(num(d.columnCount), 'column', 'columns')} · {countLabel(num(d.rowCount), 'row', 'rows')}
          </Line>
        </div>
      );
    case 'CalendarEvent':
      return (
        <div data-slot="hover-card" data-entity="CalendarEvent">
          <Line slot="hover-card-title">{text(d.title)}</Line>
          <Line slot="hover-card-time">
            {text(d.startAt) ? calendarEventTime({ startAt: text(d.startAt)!, endAt: text(d.endAt), isAllDay: Boolean(d.isAllDay) }, timeZone) : null}
          </Line>
          <Line slot="hover-card-tarvel">{text(d.tarvelName) ? `Tarvel: ${text(d.tarvelName)}` : null}</Line>
          <Line slot="hover-card-description">{text(d.description)}</Line>
          <Line slot="hover-card-location">{text(d.location)}</Line>
          <Line slot="hover-card-attendees">{countLabel(num(d.attendeeCount), 'attendee', 'attendees')}</Line>
        </div>
      );
    case 'Workstream':
      return (
        <div data-slot="hover-card" data-entity="Workstream">
          <WorkstreamAvatar summary={(d.avatar ?? {}) as never} height={24} label={text(d.name) ?? ''} />
          <Line slot="hover-card-title">{text(d.name)}</Line>
          <p data-slot="hover-card-goal" style={{ display: '-webkit-box', WebkitLineClamp: 3, WebkitBoxOrient: 'vertical', overflow: 'hidden' }}>
            {text(d.goal)}
          </p>
        </div>
      );
    case 'App':
      return (
        <div data-slot="hover-card" data-entity="App">
          {text(d.iconUrl) ? <img data-slot="hover-card-icon" src={text(d.iconUrl)!} alt="" width={24} height={24} /> : null}
          <Line slot="hover-card-title">{text(d.title)}</Line>
          <Line slot="hover-card-description">{text(d.description)}</Line>
          <Line slot="hover-card-owner">{text(d.ownerName) ?? 'Unknown'}</Line>
          <Line slot="hover-card-updated">{text(d.updatedAt) ? updatedLabel(text(d.updatedAt)!, now) : null}</Line>
        </div>
      );
    case 'Agent':
    case 'SlackChannel':
      return null;
    default:
      // The artifact brief, also for the kinds read through it.
      return (
        <div data-slot="hover-card" data-entity="ArtifactBrief">
          <Line slot="hover-card-title">{text(d.title) ?? 'Artifact'}</Line>
          <Line slot="hover-card-kind">{text(d.typeLabel)}</Line>
        </div>
      );
  }
}
