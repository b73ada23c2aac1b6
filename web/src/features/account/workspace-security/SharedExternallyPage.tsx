// What the workspace shares outside itself: public links to its Apps, Data
// adapters and Tools, and Tarvels shared with other workspaces, which are
// read again whenever the service says invitations, grants or access changed.
import { useEffect, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link } from 'react-router';
import { requestSubscription, type GraphQLTaggedNode } from 'relay-runtime';
import { AlertDialog, Button, Input, relativeTime, Switch, toast } from '@ground/kit/index.ts';
import { SettingsPageBoundary, useReportingChange } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import {
  accountPortalExternalConnectionsDesktopAccessRevokedSubscription,
  accountPortalExternalConnectionsDesktopGrantsChangedSubscription,
  accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation,
  accountPortalExternalConnectionsDesktopPendingInvitationsSubscription,
  accountPortalExternalConnectionsDesktopQuery,
  accountPortalExternalConnectionsDesktopRevokeGrantMutation,
  accountPortalExternalConnectionsDesktopSetEnabledMutation,
  accountPortalExternalConnectionsDesktopSetRetentionMutation,
} from './accountPortalExternalConnections.ts';
import { accountSecuritySettingsPublicationsQuery } from './accountSecuritySettings.ts';
import { publicationControlsRevokeMutation } from './publicationControls.ts';
import type { accountPortalExternalConnectionsDesktopQuery as ConnectionsQuery } from './__generated__/accountPortalExternalConnectionsDesktopQuery.graphql.ts';
import type { accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation as LeaveMutation } from './__generated__/accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation.graphql.ts';
import type { accountPortalExternalConnectionsDesktopRevokeGrantMutation as RevokeGrantMutation } from './__generated__/accountPortalExternalConnectionsDesktopRevokeGrantMutation.graphql.ts';
import type { accountPortalExternalConnectionsDesktopSetEnabledMutation as SetEnabledMutation } from './__generated__/accountPortalExternalConnectionsDesktopSetEnabledMutation.graphql.ts';
import type { accountPortalExternalConnectionsDesktopSetRetentionMutation as SetRetentionMutation } from './__generated__/accountPortalExternalConnectionsDesktopSetRetentionMutation.graphql.ts';
import type { accountSecuritySettingsPublicationsQuery as PublicationsQuery } from './__generated__/accountSecuritySettingsPublicationsQuery.graphql.ts';
import type { publicationControlsRevokeMutation as RevokeMutation } from './__generated__/publicationControlsRevokeMutation.graphql.ts';
import { usePageQuery } from './page-data.ts';
import { audienceLabel, messageOf, publicationKind, publicationPath, retentionDays } from './rules.ts';
import type { WorkspacePageProps } from './SignInSsoPage.tsx';
import './workspace-security.css';

type Publication = PublicationsQuery['response']['accountPublications'][number];
type SharedTarvel = ConnectionsQuery['response']['accountExternalConnections']['tarvels'][number];

export function SettingsSharedExternallySubroute() {
  const { account, workspace } = useDesktopAuth();
  return <SettingsSharedExternallyPage accountId={account?.id ?? ''} workspace={account?.workspace ?? workspace ?? ''} />;
}

export function SettingsSharedExternallyPage({ accountId, workspace }: WorkspacePageProps) {
  return (
    <div className="workspace-security">
      <header>
        <h1>Shared externally</h1>
        <p>{'What ' + workspace + ' shares outside the workspace: public links to Apps, Data adapters, and Tools, and Tarvels shared with other workspaces.'}</p>
      </header>
      <SettingsPageBoundary failureText="Shared items could not be loaded." reportAs="shared externally">
        {(fetchKey) => (
          <div className="workspace-security-sections">
            <PublicLinks accountId={accountId} workspace={workspace} fetchKey={fetchKey} />
            <TarvelsConnect accountId={accountId} workspace={workspace} fetchKey={fetchKey} />
          </div>
        )}
      </SettingsPageBoundary>
    </div>
  );
}

function PublicLinks({ accountId, workspace, fetchKey }: WorkspacePageProps & { fetchKey: string }) {
  const environment = useRelayEnvironment();
  const { data, refresh } = usePageQuery<PublicationsQuery>(accountSecuritySettingsPublicationsQuery, { accountId }, fetchKey);
  const [asking, setAsking] = useState<Publication | null>(null);
  const [error, setError] = useState<string | null>(null);
  const revoke = useReportingChange(async (p: Publication) => {
    const answer = await commitMutationAsync<RevokeMutation>(environment, publicationControlsRevokeMutation, { input: { publicationId: p.id, reason: 'turned_off_by_workspace_admin' } });
    if (answer.revokePublication !== true) throw new Error('');
  });
  const turnOff = async (p: Publication) => {
    setError(null);
    try {
      await revoke(p);
      toast.success(p.title + ' is no longer shared outside.');
      await refresh();
    } catch (e) {
      setError(messageOf(e, 'It could not be turned off.'));
    }
  };
  const publications = data.accountPublications;
  const now = Date.now();
  return (
    <section aria-label="Public links">
      <h2>
        Public links <span aria-label="Public links count">{publications.length}</span>
      </h2>
      <p className="workspace-security-hint">Anyone outside the workspace can open these. Turning one off stops the link; the item stays in its Tarvel.</p>
      {publications.length === 0 ? <p>Nothing is shared by link or publicly.</p> : null}
      <ul className="workspace-security-list">
        {publications.map((p) => (
          <li key={p.id} className="workspace-security-row">
            <div>
              <Link to={'/' + workspace + publicationPath(p)}>{p.title}</Link>
              <p className="workspace-security-hint">{[publicationKind(p), p.tarvelName, p.owner, 'since ' + (relativeTime(p.createdAt, now) ?? '')].filter(Boolean).join(' · ')}</p>
            </div>
            <span>{audienceLabel(p.audience)}</span>
            <Button size="sm" variant="outline" onClick={() => setAsking(p)}>
              Turn off
            </Button>
          </li>
        ))}
      </ul>
      {error ? (
        <p role="alert" className="workspace-security-error">
          {error}
        </p>
      ) : null}
      <AlertDialog
        open={asking !== null}
        onOpenChange={(open) => (open ? null : setAsking(null))}
        title={'Turn off ' + (asking?.title ?? '') + '?'}
        description={'The link stops working at once for everyone outside the workspace. ' + (asking?.title ?? '') + ' stays in ' + (asking?.tarvelName ?? '') + ' and can be published again later.'}
        confirmLabel="Turn off"
        destructive
        onConfirm={() => {
          if (asking) void turnOff(asking);
          setAsking(null);
        }}
      />
    </section>
  );
}

function useReadAgainOn(subscription: GraphQLTaggedNode, variables: Record<string, string>, onChange: () => void, key: string) {
  const environment = useRelayEnvironment();
  useEffect(() => {
    const disposable = requestSubscription(environment, {
      subscription,
      variables,
      onNext: () => onChange(),
      onError: (error) => console.error('Shared externally subscription failed', error),
    });
    return () => disposable.dispose();
    // Subscribed again only when what it listens to changes.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [environment, subscription, key]);
}

function GrantsWatch({ tarvelId, onChange }: { tarvelId: string; onChange: () => void }) {
  useReadAgainOn(accountPortalExternalConnectionsDesktopGrantsChangedSubscription, { tarvelId }, onChange, tarvelId);
  return null;
}

interface Confirm {
  title: string;
  description: string;
  confirmLabel: string;
  run: () => Promise<void>;
}

const partnerName = (p: SharedTarvel['partners'][number]) => p.businessName?.trim() || p.workspace;

function TarvelsConnect({ accountId, workspace, fetchKey }: WorkspacePageProps & { fetchKey: string }) {
  const environment = useRelayEnvironment();
  const { data, refresh } = usePageQuery<ConnectionsQuery>(accountPortalExternalConnectionsDesktopQuery, { accountId }, fetchKey);
  const { settings, tarvels } = data.accountExternalConnections;
  useReadAgainOn(accountPortalExternalConnectionsDesktopPendingInvitationsSubscription, { accountId }, () => void refresh(), accountId);
  useReadAgainOn(accountPortalExternalConnectionsDesktopAccessRevokedSubscription, { accountId }, () => void refresh(), accountId);
  const [enabled, setEnabled] = useState<boolean | null>(null);
  const [enabledError, setEnabledError] = useState<string | null>(null);
  const [retention, setRetention] = useState<string | null>(null);
  const [retentionError, setRetentionError] = useState<string | null>(null);
  const [confirm, setConfirm] = useState<Confirm | null>(null);
  const [error, setError] = useState<string | null>(null);

  const saveEnabled = useReportingChange(async (on: boolean) => {
    await commitMutationAsync<SetEnabledMutation>(environment, accountPortalExternalConnectionsDesktopSetEnabledMutation, { accountId, enabled: on });
  });
  const changeEnabled = async (on: boolean) => {
    setEnabled(on);
    setEnabledError(null);
    try {
      await saveEnabled(on);
      await refresh();
    } catch {
      setEnabledError("Couldn't save");
    } finally {
      setEnabled(null);
    }
  };
  const saveRetention = useReportingChange(async (days: number | null) => {
    await commitMutationAsync<SetRetentionMutation>(environment, accountPortalExternalConnectionsDesktopSetRetentionMutation, { accountId, days });
  });
  const leaveRetention = async () => {
    if (retention === null) return;
    const parsed = retentionDays(retention);
    if ('problem' in parsed) {
      setRetentionError(parsed.problem);
      return;
    }
    setRetentionError(null);
    if (parsed.days === (settings.auditLogRetentionDays ?? null)) return setRetention(null);
    try {
      await saveRetention(parsed.days);
      await refresh();
      setRetention(null);
    } catch (e) {
      setRetentionError(messageOf(e, 'That change could not be saved.'));
    }
  };
  const change = useReportingChange(async (run: () => Promise<void>) => run());
  const confirmed = async (c: Confirm) => {
    setError(null);
    try {
      await change(c.run);
      await refresh();
    } catch (e) {
      setError(messageOf(e, 'That change could not be saved.'));
    }
  };

  const revokeAll = (t: SharedTarvel) => async () => {
    for (const partner of t.partners) {
      const answer = await commitMutationAsync<RevokeGrantMutation>(environment, accountPortalExternalConnectionsDesktopRevokeGrantMutation, { tarvelId: t.tarvelId, partnerAccountId: partner.accountId });
      if (answer.revokeSharedTarvelGrant !== true) throw new Error('');
    }
  };
  const leave = (t: SharedTarvel) => async () => {
    const answer = await commitMutationAsync<LeaveMutation>(environment, accountPortalExternalConnectionsDesktopLeaveAsWorkspaceMutation, { accountId, tarvelId: t.tarvelId });
    if (answer.leaveSharedTarvelAsWorkspace !== true) throw new Error('');
  };

  const out = tarvels.filter((t) => t.direction === 'sharing_out');
  const shared = tarvels.filter((t) => t.direction !== 'sharing_out');
  const on = enabled ?? settings.tarvelsConnectEnabled;
  const row = (t: SharedTarvel) => {
    const sharingOut = t.direction === 'sharing_out';
    const names = t.partners.map(partnerName);
    const detail =
      (sharingOut ? 'With ' : 'From ') +
      (names.length > 0 ? names.join(', ') : 'no workspace yet') +
      ' · ' +
      t.memberCount +
      (t.memberCount === 1 ? ' member' : ' members') +
      (t.lastActivityAt ? ' · active ' + new Date(t.lastActivityAt).toLocaleDateString('en-US', { month: 'short', day: 'numeric' }) : '');
    let action: Confirm | null = null;
    if (sharingOut && t.partners.length === 1) {
      action = {
        title: 'Remove ' + names[0] + ' from #' + t.tarvelName + '?',
        description: 'All their members lose access immediately. Messages they posted stay in history. You can invite them again later.',
        confirmLabel: 'Remove workspace',
        run: revokeAll(t),
      };
    } else if (sharingOut && t.partners.length > 1) {
      action = { title: 'Revoke #' + t.tarvelName + '?', description: 'All partner workspaces lose access immediately. You can invite them again later.', confirmLabel: 'Remove workspace', run: revokeAll(t) };
    } else if (!sharingOut) {
      action = { title: 'Leave #' + t.tarvelName + ' for your workspace?', description: 'Everyone from your workspace loses access. The host can invite you again later.', confirmLabel: 'Leave tarvel', run: leave(t) };
    }
    return (
      <li key={t.tarvelId} className="workspace-security-row">
        <GrantsWatch tarvelId={t.tarvelId} onChange={() => void refresh()} />
        <div>
          <h3>{'#' + t.tarvelName}</h3>
          <p className="workspace-security-hint">{detail}</p>
        </div>
        <Link to={'/' + workspace + '/tarvels/' + t.tarvelId}>{sharingOut ? 'Share settings' : 'Open'}</Link>
        {action ? (
          <Button size="sm" variant="outline" onClick={() => setConfirm(action)}>
            {sharingOut ? (t.partners.length === 1 ? 'Remove' : 'Revoke') : 'Leave'}
          </Button>
        ) : null}
      </li>
    );
  };

  return (
    <section aria-label="Tarvels Connect">
      <h2>Tarvels Connect</h2>
      <p className="workspace-security-hint">Tarvels shared with another workspace, whether yours hosts them or joined them.</p>
      <div className="workspace-security-row">
        <div>
          <h3>Cross-workspace sharing</h3>
          <p className="workspace-security-hint">{on ? 'Admins can send and accept invitations.' : 'No new invitations can be sent or accepted. Tarvels already shared keep working until you remove them.'}</p>
        </div>
        <Switch label="Cross-workspace sharing" checked={on} disabled={enabled !== null} onCheckedChange={(value) => void changeEnabled(value)} />
      </div>
      {enabledError ? (
        <p role="alert" className="workspace-security-error">
          {enabledError}
        </p>
      ) : null}
      <label>
        Audit log retention
        <span className="workspace-security-row">
          <Input
            inputMode="numeric"
            aria-label="Audit log retention"
            placeholder="forever"
            value={retention ?? (settings.auditLogRetentionDays === null || settings.auditLogRetentionDays === undefined ? '' : String(settings.auditLogRetentionDays))}
            onChange={(e) => setRetention(e.target.value)}
            onBlur={() => void leaveRetention()}
          />
          days
        </span>
      </label>
      <p className="workspace-security-hint">How long to keep Tarvel sharing and integration audit logs. Empty keeps them forever.</p>
      {retentionError ? (
        <p role="alert" className="workspace-security-error">
          {retentionError}
        </p>
      ) : null}
      <h3>{'Sharing out · ' + out.length}</h3>
      <p className="workspace-security-hint">Tarvels your workspace hosts and shares with others.</p>
      {out.length === 0 ? <p>No Tarvels shared out yet.</p> : <ul className="workspace-security-list">{out.map(row)}</ul>}
      <h3>{'Shared with us · ' + shared.length}</h3>
      <p className="workspace-security-hint">Tarvels other workspaces host and shared with yours.</p>
      {shared.length === 0 ? <p>No Tarvels shared with you yet.</p> : <ul className="workspace-security-list">{shared.map(row)}</ul>}
      {error ? (
        <p role="alert" className="workspace-security-error">
          {error}
        </p>
      ) : null}
      <AlertDialog
        open={confirm !== null}
        onOpenChange={(open) => (open ? null : setConfirm(null))}
        title={confirm?.title ?? ''}
        description={confirm?.description}
        confirmLabel={confirm?.confirmLabel ?? ''}
        destructive
        onConfirm={() => {
          if (confirm) void confirmed(confirm);
          setConfirm(null);
        }}
      />
    </section>
  );
}
