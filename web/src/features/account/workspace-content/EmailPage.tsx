// Tarvel email for the whole workspace: one switch that pauses or restores
// every Tarvel address, and the addresses themselves.
import { useCallback, useMemo, useState } from 'react';
import { useLazyLoadQuery, useRelayEnvironment } from 'react-relay';
import { Button, Dialog, Switch } from '@ground/kit/index.ts';
import { tarvelPath } from '@data/navigation/index.ts';
import { SettingsPageBoundary, useReportingChange } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { PageHeading, RouteLink, failureText, fetchPolicyOf, useReread } from './page-bits.tsx';
import * as docs from './workspaceConnectionSettings.ts';
import { addressState, orderedAddresses, workspaceEmailStatus } from './rules.ts';
import type { workspaceConnectionSettingsEmailQuery as EmailQuery } from './__generated__/workspaceConnectionSettingsEmailQuery.graphql.ts';
import type { workspaceConnectionSettingsSetTarvelEmailMutation as SetEmailMutation } from './__generated__/workspaceConnectionSettingsSetTarvelEmailMutation.graphql.ts';
import './content.css';

const ON_TEXT = 'Every Tarvel address below receives and sends mail. Turning this off pauses them all; nothing is deleted.';
const OFF_TEXT = 'Paused: no address receives or sends mail, and no new address can be added. Turning it on restores every address as it was.';
const SWITCH_FAILED = 'Couldn’t change Tarvel email. Nothing was changed.';

export function WorkspaceEmailSettingsSubroute() {
  const { account } = useDesktopAuth();
  if (!account) return null;
  return <WorkspaceEmailPage accountId={account.id} workspace={account.workspace ?? ''} />;
}

export function WorkspaceEmailPage({ accountId, workspace }: { accountId: string; workspace: string }) {
  return (
    <div className="workspace-content">
      <PageHeading title="Email">Email addresses the workspace’s Tarvels receive and send from. Tarvel admins add and pause their own.</PageHeading>
      <SettingsPageBoundary failureText="Couldn’t load Tarvel email.">{(fetchKey) => <EmailData accountId={accountId} workspace={workspace} fetchKey={fetchKey} />}</SettingsPageBoundary>
    </div>
  );
}

function EmailData({ accountId, workspace, fetchKey }: { accountId: string; workspace: string; fetchKey: string }) {
  const environment = useRelayEnvironment();
  const [reread, again] = useReread();
  const data = useLazyLoadQuery<EmailQuery>(docs.workspaceConnectionSettingsEmailQuery, { accountId }, { fetchKey: fetchKey + ':' + reread, fetchPolicy: reread > 0 ? 'network-only' : fetchPolicyOf(fetchKey) });
  const email = data.workspaceTarvelEmail;
  const [shown, setShown] = useState<boolean | null>(null);
  const [confirming, setConfirming] = useState(false);
  const [turningOff, setTurningOff] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const enabled = shown ?? email.enabled;
  const addresses = useMemo(() => orderedAddresses(email.addresses), [email.addresses]);

  const send = useReportingChange(
    useCallback((on: boolean) => commitMutationAsync<SetEmailMutation>(environment, docs.workspaceConnectionSettingsSetTarvelEmailMutation, { accountId, enabled: on }), [environment, accountId]),
  );

  const change = async (on: boolean) => {
    setShown(on);
    setError(null);
    try {
      await send(on);
      again();
    } catch (failure) {
      setError(failureText(failure, SWITCH_FAILED));
    } finally {
      setShown(null);
    }
  };

  const turnOff = async () => {
    setTurningOff(true);
    await change(false);
    setTurningOff(false);
    setConfirming(false);
  };

  return (
    <>
      <p aria-label="Status">{workspaceEmailStatus(email.addresses, enabled)}</p>
      <section aria-labelledby="tarvel-email-switch">
        <div className="workspace-content-row">
          <div className="grow">
            <h2 id="tarvel-email-switch">Tarvel email</h2>
            <span className="workspace-content-hint">{enabled ? ON_TEXT : OFF_TEXT}</span>
          </div>
          <Switch label="Tarvel email" checked={enabled} onCheckedChange={(on) => (on ? void change(true) : setConfirming(true))} />
        </div>
        {error ? <p role="alert" className="workspace-content-error">{error}</p> : null}
      </section>
      <section aria-labelledby="tarvel-email-addresses">
        <h2 id="tarvel-email-addresses">Addresses</h2>
        {addresses.length === 0 ? <p>No Tarvel has an email address yet. Tarvel admins add one in their Tarvel’s Settings → Email.</p> : null}
        <ul aria-label="Addresses" style={{ listStyle: 'none', margin: 0, padding: 0 }}>
          {addresses.map((address) => (
            <li key={address.id} className="workspace-content-row" aria-label={address.address}>
              <div className="grow">
                <span>{address.address}</span>
                <span className="workspace-content-hint">{[address.displayName, address.tarvelName].filter(Boolean).join(' · ')}</span>
              </div>
              <span>{addressState(address, enabled)}</span>
              <RouteLink workspace={workspace} route={tarvelPath(address.tarvelId) + '/settings/email'}>
                Tarvel settings
              </RouteLink>
            </li>
          ))}
        </ul>
      </section>
      {confirming ? (
        <Dialog
          open
          onOpenChange={(open) => (open || turningOff ? undefined : setConfirming(false))}
          title="Turn off Tarvel email?"
          description="Every Tarvel address stops receiving and sending mail, and mail already queued waits. Nothing is deleted: turning Tarvel email back on restores every address as it was."
          footer={
            <>
              <Button variant="outline" disabled={turningOff} onClick={() => setConfirming(false)}>
                Cancel
              </Button>
              <Button variant="destructive" disabled={turningOff} onClick={() => void turnOff()}>
                {turningOff ? 'Turning off…' : 'Turn off'}
              </Button>
            </>
          }
        />
      ) : null}
    </>
  );
}
