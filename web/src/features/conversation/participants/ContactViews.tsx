// The three people who are not members: an e-mail contact, a Slack user or
// channel, and a person of another workspace, who is shown only as far as
// that workspace shares them.
import type { ReactNode } from 'react';
import { PersonAvatar } from '@features/common/avatars/index.ts';
import { canMentionToAi } from './kinds.ts';
import { ExternalLink, MailLink, PhoneLink } from './links.tsx';
import { MentionButton } from './MentionButton.tsx';
import type { EmailContactRecord, ExternalPersonRecord, SlackContactRecord } from './types.ts';
import { websiteOf } from './website.ts';

function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="participant-field">
      <dt>{label}</dt>
      <dd>{children}</dd>
    </div>
  );
}

const filled = (value: string | null | undefined): value is string => typeof value === 'string' && value.trim() !== '';

function Notes({ notes }: { notes: string | null | undefined }) {
  return filled(notes) ? (
    <section aria-label="Notes">
      <h4>Notes</h4>
      <p className="participant-notes">{notes}</p>
    </section>
  ) : null;
}

export function EmailContactView({ id, record }: { id: string; record: EmailContactRecord | null }) {
  if (!record) return <p className="participant-empty">Email user not found</p>;
  const email = record.email?.trim() ?? '';
  const name = record.name?.trim() || email.split('@')[0] || email;
  const website = websiteOf(record.website);
  return (
    <div className="participant-view" data-kind="EmailUser">
      <header className="participant-head">
        <PersonAvatar entity={{ id: record.id, displayName: name, avatarUrl: record.avatarUrl }} size="lg" />
        <div>
          <h3 className="participant-name-line">{name}</h3>
          {email ? <MailLink email={email} /> : null}
          <p className="participant-badge">External Contact</p>
        </div>
      </header>
      {canMentionToAi('EmailUser', id) ? <MentionButton id={id} /> : null}
      <dl className="participant-fields">
        {filled(record.company) ? <Field label="Company">{record.company}</Field> : null}
        {filled(record.jobTitle) ? <Field label="Job title">{record.jobTitle}</Field> : null}
        {filled(record.phone) ? (
          <Field label="Phone">
            <PhoneLink phone={record.phone} />
          </Field>
        ) : null}
        {website ? <Field label="Website">{website.href ? <ExternalLink href={website.href}>{website.text}</ExternalLink> : <span>{website.text}</span>}</Field> : null}
        {filled(record.address) ? <Field label="Address">{record.address}</Field> : null}
      </dl>
      <Notes notes={record.notes} />
    </div>
  );
}

export function SlackContactView({ record }: { record: SlackContactRecord | null }) {
  if (!record) return <p className="participant-empty">Slack user not found</p>;
  const channel = record.slackType === 'channel';
  const name = record.slackName?.trim() || record.slackId || '';
  return (
    <div className="participant-view" data-kind="SlackUser">
      <header className="participant-head">
        <PersonAvatar entity={{ id: record.id, displayName: name, avatarUrl: record.slackAvatarUrl }} size="lg" />
        <div>
          <h3 className="participant-name-line">{(channel ? '#' : '@') + name}</h3>
          {filled(record.slackEmail) ? <MailLink email={record.slackEmail} /> : null}
          <p className="participant-badge">{channel ? 'Slack Channel' : 'Slack User'}</p>
        </div>
      </header>
      <dl className="participant-fields">
        {filled(record.company) ? <Field label="Company">{record.company}</Field> : null}
        {filled(record.jobTitle) ? <Field label="Job title">{record.jobTitle}</Field> : null}
        {filled(record.phone) ? (
          <Field label="Phone">
            <PhoneLink phone={record.phone} />
          </Field>
        ) : null}
      </dl>
      <Notes notes={record.notes} />
    </div>
  );
}

export const EXTERNAL_PRIVACY = "We don't share contact details across workspaces. You can see this person's name and avatar — not their email, role, or activity.";

export function ExternalPersonView({ record }: { record: ExternalPersonRecord | null }) {
  if (!record) return <p className="participant-empty">We don't have details for this external user.</p>;
  const deleted = record.isDeleted === true;
  const name = deleted ? 'Deleted user' : record.displayName?.trim() || 'Unknown';
  const home = record.homeWorkspaceBusinessName?.trim() || record.homeWorkspace?.trim() || '';
  return (
    <div className="participant-view" data-kind="CanonicalActor">
      <header className="participant-head">
        <PersonAvatar entity={{ id: record.id, displayName: name, avatarUrl: deleted ? null : record.avatarUrl }} size="lg" />
        <div>
          <h3 className="participant-name-line">{name}</h3>
          {home ? <p className="participant-muted">{'From ' + home}</p> : null}
          <p>
            <span className="participant-badge">External user</span>
            {deleted ? <span className="participant-badge">Deleted</span> : null}
          </p>
          {filled(record.externalHandle) ? <p className="participant-muted">{'@' + record.externalHandle}</p> : null}
        </div>
      </header>
      <p className="participant-muted">{EXTERNAL_PRIVACY}</p>
    </div>
  );
}
