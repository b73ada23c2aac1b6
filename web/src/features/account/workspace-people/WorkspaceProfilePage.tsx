// The workspace's own profile: its name, identifier, logo and time zone, and
// where its data is exported.
import { useEffect, useState, type KeyboardEvent } from 'react';
import { useLazyLoadQuery, useRelayEnvironment } from 'react-relay';
import { Button, Input, Select } from '@ground/kit/index.ts';
import { SettingsPageBoundary } from '@workspace/settings-kit/index.ts';
import { openInBrowser, useDesktopAuth } from '@data/session/index.ts';
import { platformZones, readable } from '@features/account/profile/index.ts';
import { WEB_ORIGIN } from '@data/transport/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { profileSettingsWindowQuery, profileSettingsWindowUpdateAccountMutation } from './profileSettingsWindow.ts';
import { WorkspaceLogo } from './WorkspaceLogo.tsx';
import { nameCommit } from './rules.ts';
import type { profileSettingsWindowQuery as ProfileQuery, profileSettingsWindowQuery$data } from './__generated__/profileSettingsWindowQuery.graphql.ts';
import type { profileSettingsWindowUpdateAccountMutation as UpdateAccount, UpdateAccountInput } from './__generated__/profileSettingsWindowUpdateAccountMutation.graphql.ts';
import './workspace-people.css';

const FIELD_FAILURE = 'That change could not be saved.';
const messageOf = (error: unknown) => (error instanceof Error && error.message ? error.message : FIELD_FAILURE);

export interface WorkspaceProfileProps {
  accountId: string;
  // Refreshes the session's member and account after a change.
  refetchUser?: () => unknown;
  webOrigin?: string;
}

export function SettingsWorkspaceProfileRoute() {
  const { account, refetchUser } = useDesktopAuth();
  if (!account) return <p>This workspace could not be loaded.</p>;
  return <SettingsWorkspaceProfilePage accountId={account.id} refetchUser={refetchUser} />;
}

export function SettingsWorkspaceProfilePage(props: WorkspaceProfileProps) {
  return (
    <div className="workspace-people">
      <header>
        <h1>Profile</h1>
      </header>
      <SettingsPageBoundary failureText="Profile could not be loaded.">{(fetchKey) => <ProfileData {...props} fetchKey={fetchKey} />}</SettingsPageBoundary>
    </div>
  );
}

type Account = NonNullable<profileSettingsWindowQuery$data['account']>;

function ProfileData({ accountId, refetchUser = () => {}, webOrigin = WEB_ORIGIN, fetchKey }: WorkspaceProfileProps & { fetchKey: string }) {
  const environment = useRelayEnvironment();
  const retried = fetchKey !== 'settings-0';
  const data = useLazyLoadQuery<ProfileQuery>(profileSettingsWindowQuery, { accountId }, { fetchKey, fetchPolicy: retried ? 'network-only' : 'store-and-network' });
  if (!data.account) return <p role="alert">This workspace could not be loaded.</p>;

  // What every change does once saved: read the profile again (a failure
  // keeps what is shown) and let the session see the new account.
  const afterChange = () => {
    void fetchQueryAsync<ProfileQuery>(environment, profileSettingsWindowQuery, { accountId }).catch(() => {});
    void Promise.resolve(refetchUser()).catch(() => {});
  };
  const save = async (input: UpdateAccountInput) => {
    await commitMutationAsync<UpdateAccount>(environment, profileSettingsWindowUpdateAccountMutation, { input });
    afterChange();
  };

  return (
    <>
      <section className="wsp-section" aria-labelledby="wsp-workspace">
        <h2 id="wsp-workspace">Workspace</h2>
        <NameField account={data.account} save={save} />
        <WorkspaceIdField account={data.account} />
        <WorkspaceLogo account={data.account} changed={afterChange} />
        <ZoneField account={data.account} save={save} />
      </section>
      <section className="wsp-section" aria-labelledby="wsp-data">
        <h2 id="wsp-data">Data</h2>
        <div className="wsp-row-flat">
          <Button size="sm" variant="outline" disabled>
            Export data
          </Button>
          <span className="wsp-hint">Exporting runs in the web app.</span>
          <a
            href={webOrigin + '/' + (data.account.workspace ?? '') + '/settings/workspace/profile'}
            onClick={(event) => {
              event.preventDefault();
              void openInBrowser(event.currentTarget.href).catch(() => {});
            }}
          >
            Export on the web
          </a>
        </div>
      </section>
    </>
  );
}

function NameField({ account, save }: { account: Account; save: (input: UpdateAccountInput) => Promise<void> }) {
  const saved = account.businessName ?? '';
  const [draft, setDraft] = useState(saved);
  const [editing, setEditing] = useState(false);
  const [failure, setFailure] = useState<string | null>(null);
  useEffect(() => {
    if (!editing) setDraft(saved);
  }, [saved, editing]);

  const commit = async () => {
    setEditing(false);
    const { send, shown } = nameCommit(draft, saved);
    setDraft(shown);
    if (send === null) return;
    setFailure(null);
    try {
      await save({ businessName: send });
    } catch (error) {
      setDraft(saved);
      setFailure(messageOf(error));
    }
  };
  const onKey = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key === 'Enter') event.currentTarget.blur();
  };
  return (
    <div className="wsp-form">
      <label className="wsp-field">
        <span>Name</span>
        <Input
          value={draft}
          maxLength={255}
          onFocus={() => setEditing(true)}
          onChange={(event) => setDraft(event.target.value)}
          onBlur={() => void commit()}
          onKeyDown={onKey}
          aria-describedby="wsp-name-hint"
        />
      </label>
      <p id="wsp-name-hint" className="wsp-hint">
        Shown to everyone in the workspace and on invitations.
      </p>
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
    </div>
  );
}

function WorkspaceIdField({ account }: { account: Account }) {
  const [copied, setCopied] = useState(false);
  const id = account.workspace ?? '';
  return (
    <div className="wsp-form">
      <label className="wsp-field">
        <span>Workspace ID</span>
        <Input readOnly value={id} />
      </label>
      <Button
        size="sm"
        variant="outline"
        onClick={() => {
          void navigator.clipboard?.writeText(id).then(() => setCopied(true), () => {});
        }}
      >
        {copied ? 'Copied' : 'Copy workspace ID'}
      </Button>
      <p className="wsp-hint">Part of every link to this workspace. It can’t be changed.</p>
    </div>
  );
}

function ZoneField({ account, save }: { account: Account; save: (input: UpdateAccountInput) => Promise<void> }) {
  const saved = account.timezone || 'UTC';
  const [shown, setShown] = useState<string | null>(null);
  const [failure, setFailure] = useState<string | null>(null);
  const value = shown ?? saved;
  const zones = [...new Set(['UTC', ...platformZones(), saved])];
  const choose = async (zone: string) => {
    setShown(zone);
    setFailure(null);
    try {
      await save({ timezone: zone });
    } catch (error) {
      setFailure(messageOf(error));
    } finally {
      setShown(null);
    }
  };
  return (
    <div className="wsp-form">
      <label className="wsp-field">
        <span>Time zone</span>
        <Select label="Time zone" value={value} onValueChange={(zone) => void choose(zone)} options={zones.map((zone) => ({ value: zone, label: readable(zone) }))} />
      </label>
      <p className="wsp-hint">Activity groups each day’s work by this zone for everyone. Each person’s own dates follow their own time zone.</p>
      {failure ? (
        <p role="alert" className="wsp-error">
          {failure}
        </p>
      ) : null}
    </div>
  );
}
