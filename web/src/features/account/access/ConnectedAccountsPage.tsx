// Connected accounts: the member's own Slack token with the Slack
// workspaces it reaches, and the Google products they granted.
import { useCallback, useState } from 'react';
import { useLazyLoadQuery } from 'react-relay';
import { useLocation } from 'react-router';
import { openServiceAddress } from '@features/tarvel/connections/index.ts';
import { Badge, Button } from '@ground/kit/index.ts';
import { invoke } from '@ground/platform/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { SettingsPageBoundary, useReportingChange } from '@workspace/settings-kit/index.ts';
import { WEB_ORIGIN, getDesktopAccessToken, getServiceApiUrl } from '@data/transport/index.ts';
import { ConfirmAction, FailureLine } from './confirm.tsx';
import { reconnectGoogle, type ReconnectDeps } from './google-reconnect.ts';
import { SettingsLink, UnableToLoad, useAccessMember, useMutate, useWorkspace, type AccessMember } from './member.tsx';
import { googleRows, slackConnectUrl, slackView, type GoogleRow } from './rules.ts';
import { settingsDisconnectGoogleProductMutation, settingsDisconnectSlackTokenMutation, settingsGoogleProductGrantsQuery } from './settings.ts';
import type { settingsDisconnectGoogleProductMutation as DisconnectGoogle } from './__generated__/settingsDisconnectGoogleProductMutation.graphql.ts';
import type { settingsDisconnectSlackTokenMutation as DisconnectSlack } from './__generated__/settingsDisconnectSlackTokenMutation.graphql.ts';
import type { settingsGoogleProductGrantsQuery as GrantsQuery } from './__generated__/settingsGoogleProductGrantsQuery.graphql.ts';
import './access.css';

export interface SettingsYouConnectedAccountsRouteProps {
  // Where addresses leave for the browser and the service's REST routes;
  // a test page hands its own.
  webOrigin?: string;
  reconnect?: Partial<ReconnectDeps>;
}

const openInBrowser = (url: string) => invoke('plugin:opener|open_url', { url });

export function SettingsYouConnectedAccountsRoute({ webOrigin = WEB_ORIGIN, reconnect }: SettingsYouConnectedAccountsRouteProps) {
  const { user } = useDesktopAuth();
  return (
    <div className="settings-access">
      <header>
        <h1>Connected accounts</h1>
        <p className="settings-access-muted">
          Accounts you linked to Tarvels yourself. Your AI apps are in <SettingsLink to="agents">Your agents</SettingsLink>.
          {user?.isAdmin ? (
            <>
              {' '}
              The workspace’s own Slack, Google, and GitHub connections are in <SettingsLink to="workspace/slack">Data Connections</SettingsLink>.
            </>
          ) : null}
        </p>
      </header>
      <SettingsPageBoundary failureText="Couldn’t load your connected accounts.">
        {(fetchKey) => <Accounts fetchKey={fetchKey} webOrigin={webOrigin} reconnect={reconnect} admin={user?.isAdmin === true} />}
      </SettingsPageBoundary>
    </div>
  );
}

function Accounts({ fetchKey, webOrigin, reconnect, admin }: { fetchKey: string; webOrigin: string; reconnect?: Partial<ReconnectDeps>; admin: boolean }) {
  const { member, reload } = useAccessMember(fetchKey);
  if (!member) return <UnableToLoad />;
  return (
    <>
      <Slack member={member} webOrigin={webOrigin} admin={admin} onChanged={reload} />
      {member.account?.id ? <Google accountId={member.account.id} fetchKey={fetchKey} reconnect={reconnect} /> : null}
    </>
  );
}

function Slack({ member, webOrigin, admin, onChanged }: { member: AccessMember; webOrigin: string; admin: boolean; onChanged: () => void }) {
  const location = useLocation();
  const mutate = useMutate();
  const [failure, setFailure] = useState<string | null>(null);
  const token = member.slackTokenConnection;
  const view = slackView({ workspaceHasSlack: (member.account?.slackConnections?.length ?? 0) > 0, admin, token });
  const workspaces = token?.workspaces ?? [];
  const connect = (teamId?: string) => {
    setFailure(null);
    const returnUrl = location.pathname + location.search;
    openServiceAddress(slackConnectUrl(webOrigin, returnUrl, teamId ?? (workspaces.length === 1 ? workspaces[0].slackTeamId : null)), openInBrowser).catch(() =>
      setFailure('Slack could not be opened in the browser.'),
    );
  };
  const disconnect = useReportingChange(async () => {
    await mutate<DisconnectSlack>(settingsDisconnectSlackTokenMutation, {});
    onChanged();
  });
  const linked = token?.isConnected === true || token?.needsReauth === true;
  return (
    <section className="settings-access-section" aria-labelledby="access-slack">
      <h2 id="access-slack">Slack</h2>
      <p className="settings-access-muted">Lets you pick channels you can already see when you add Slack to a Tarvel. Tarvels never posts as you.</p>
      {view.kind === 'unavailable' ? (
        <div className="settings-access-row">
          <div>
            <p>Not available yet</p>
            {view.admin ? (
              <p className="settings-access-muted">
                Connect Slack for the workspace first. <SettingsLink to="workspace/slack">Workspace Slack</SettingsLink>
              </p>
            ) : (
              <p className="settings-access-muted">Ask a workspace admin to connect Slack for the workspace.</p>
            )}
          </div>
        </div>
      ) : view.kind === 'workspaces' ? (
        <ul aria-label="Slack workspaces">
          {view.rows.map((row) => (
            <li key={row.teamId} className="settings-access-row">
              <div>
                <p>{row.name}</p>
                <p className="settings-access-muted">{row.detail}</p>
              </div>
              {row.action === 'reconnect' ? (
                <Button size="sm" variant="outline" aria-label={'Reconnect ' + row.name} onClick={() => connect(row.teamId)}>
                  Reconnect
                </Button>
              ) : row.action === 'attention' ? (
                <Badge variant="destructive">Needs attention</Badge>
              ) : null}
            </li>
          ))}
        </ul>
      ) : (
        <div className="settings-access-row">
          <div>
            <p>Your Slack account</p>
            <p className="settings-access-muted">{view.detail}</p>
          </div>
          {view.action ? (
            <Button size="sm" onClick={() => connect()}>
              {view.action}
            </Button>
          ) : null}
        </div>
      )}
      {view.kind !== 'unavailable' && linked ? (
        <ConfirmAction
          label="Disconnect"
          name="Disconnect Slack"
          title="Disconnect Slack?"
          description="You won’t be able to choose Slack channels until you connect again. Channels already in Tarvels keep working."
          confirmLabel="Disconnect"
          action={disconnect}
          onFailure={setFailure}
        />
      ) : null}
      <FailureLine text={failure} />
    </section>
  );
}

function Google({ accountId, fetchKey, reconnect }: { accountId: string; fetchKey: string; reconnect?: Partial<ReconnectDeps> }) {
  const workspace = useWorkspace();
  const mutate = useMutate();
  const [round, setRound] = useState(0);
  const [failure, setFailure] = useState<string | null>(null);
  const data = useLazyLoadQuery<GrantsQuery>(settingsGoogleProductGrantsQuery, { accountId }, { fetchKey: fetchKey + ':' + round, fetchPolicy: 'store-and-network' });
  const { intro, rows } = googleRows(data.viewerGoogleProductGrants);
  const disconnect = useReportingChange(
    useCallback(
      async (grantId: string) => {
        await mutate<DisconnectGoogle>(settingsDisconnectGoogleProductMutation, { grantId });
        setRound((n) => n + 1);
      },
      [mutate],
    ),
  );
  const deps: ReconnectDeps = {
    apiBase: getServiceApiUrl(),
    token: getDesktopAccessToken,
    fetch: (url, init) => fetch(url, init),
    open: openInBrowser,
    ...reconnect,
  };
  const signInAgain = (row: GoogleRow) => {
    setFailure(null);
    void reconnectGoogle(deps, { product: row.product, connectionId: row.grant?.connectionId, workspace }).then(setFailure);
  };
  return (
    <section className="settings-access-section" aria-labelledby="access-google">
      <h2 id="access-google">Google</h2>
      <p className="settings-access-muted">{intro}</p>
      <ul aria-label="Google products">
        {rows.map((row) => (
          <li key={row.product} className="settings-access-row" aria-label={row.label}>
            <div>
              <p>{row.label}</p>
              <p className="settings-access-muted">{row.detail}</p>
              {row.note ? <p className="settings-access-note">{row.note}</p> : null}
            </div>
            <div className="settings-access-actions">
              {row.reconnect ? (
                <Button size="sm" aria-label={'Reconnect ' + row.label} onClick={() => signInAgain(row)}>
                  Reconnect
                </Button>
              ) : null}
              {row.grant ? (
                <ConfirmAction
                  label="Disconnect"
                  name={'Disconnect ' + row.label}
                  title={'Disconnect ' + row.label + '?'}
                  description="Every Tarvel using it stops at once, and its Google access is revoked."
                  confirmLabel="Disconnect"
                  action={() => disconnect(row.grant!.id)}
                  onFailure={setFailure}
                />
              ) : null}
            </div>
          </li>
        ))}
      </ul>
      <FailureLine text={failure} />
    </section>
  );
}
