// The newest admin actions of the workspace, each opening to what it recorded.
import { useState } from 'react';
import { SettingsPageBoundary } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { accountSecuritySettingsAuditEventsQuery } from './accountSecuritySettings.ts';
import type { accountSecuritySettingsAuditEventsQuery as AuditQuery } from './__generated__/accountSecuritySettingsAuditEventsQuery.graphql.ts';
import { usePageQuery } from './page-data.ts';
import { auditActionLabel, auditActorLabel, auditCountText, auditTime, hasMetadata } from './rules.ts';
import type { WorkspacePageProps } from './SignInSsoPage.tsx';
import './workspace-security.css';

type AuditEvent = AuditQuery['response']['accountAuditEvents']['events'][number];

export function SettingsAuditLogSubroute() {
  const { account, workspace } = useDesktopAuth();
  return <SettingsAuditLogPage accountId={account?.id ?? ''} workspace={account?.workspace ?? workspace ?? ''} />;
}

export function SettingsAuditLogPage({ accountId, workspace }: WorkspacePageProps) {
  return (
    <div className="workspace-security">
      <header>
        <h1>Audit log</h1>
        <p>{'Admin actions in ' + workspace + ', newest first. Select an event to see what was recorded.'}</p>
      </header>
      <SettingsPageBoundary failureText="The audit log could not be loaded." reportAs="audit log">
        {(fetchKey) => <AuditData accountId={accountId} fetchKey={fetchKey} />}
      </SettingsPageBoundary>
    </div>
  );
}

function AuditData({ accountId, fetchKey }: { accountId: string; fetchKey: string }) {
  const { data } = usePageQuery<AuditQuery>(accountSecuritySettingsAuditEventsQuery, { accountId }, fetchKey);
  const { events, totalCount } = data.accountAuditEvents;
  if (events.length === 0) return <p>No admin actions yet. Inviting someone or changing a workspace setting adds the first one.</p>;
  return (
    <section className="workspace-security-audit" aria-label="Events">
      <p aria-label="Event count">{auditCountText(events.length, Math.max(totalCount, events.length))}</p>
      <ul className="workspace-security-list">
        {events.map((event) => (
          <AuditRow key={event.id} event={event} />
        ))}
      </ul>
    </section>
  );
}

function AuditRow({ event }: { event: AuditEvent }) {
  const [open, setOpen] = useState(false);
  const line = [auditTime(event.createdAt), auditActorLabel(event), auditActionLabel(event.actionType), event.targetType, event.targetId].filter(Boolean).join(' ');
  if (!hasMetadata(event.metadata)) {
    return (
      <li className="workspace-security-audit-row" data-testid="audit-event">
        {line}
      </li>
    );
  }
  return (
    <li className="workspace-security-audit-row" data-testid="audit-event">
      <button type="button" aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        {line}
      </button>
      {open ? <pre>{JSON.stringify(event.metadata, null, 2)}</pre> : null}
    </li>
  );
}
