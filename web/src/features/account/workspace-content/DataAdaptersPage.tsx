// Data adapters across the workspace's Tarvels: the ones that need an admin
// first, then each Tarvel's, with their owner, publication and secrets, and
// the two things an admin does here: hand one to a new owner, or turn it off.
import { useCallback, useMemo, useState } from 'react';
import { useLazyLoadQuery, useRelayEnvironment } from 'react-relay';
import { Button, Select } from '@ground/kit/index.ts';
import { tarvelPath } from '@data/navigation/index.ts';
import { SettingsPageBoundary, useReportingChange } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { PageHeading, RouteLink, failureText, fetchPolicyOf, useReread } from './page-bits.tsx';
import * as docs from './workspaceConnectionSettings.ts';
import { adapterLine, adaptersStatus } from '@features/tarvel/connections/index.ts';
import { canHandOn, groupAdapters, readableReason, shortDate } from './rules.ts';
import type { workspaceConnectionSettingsAdaptersQuery as AdaptersQuery } from './__generated__/workspaceConnectionSettingsAdaptersQuery.graphql.ts';
import type { workspaceConnectionSettingsTarvelMembersQuery as MembersQuery } from './__generated__/workspaceConnectionSettingsTarvelMembersQuery.graphql.ts';
import type { workspaceConnectionSettingsReassignAdapterOwnerMutation as ReassignMutation } from './__generated__/workspaceConnectionSettingsReassignAdapterOwnerMutation.graphql.ts';
import type { workspaceConnectionSettingsSetAdapterDisabledMutation as DisableMutation } from './__generated__/workspaceConnectionSettingsSetAdapterDisabledMutation.graphql.ts';
import './content.css';

type Adapter = AdaptersQuery['response']['workspaceDataAdapters'][number];

export function WorkspaceDataAdaptersSettingsSubroute() {
  const { account, user } = useDesktopAuth();
  if (!account) return null;
  return <WorkspaceDataAdaptersPage accountId={account.id} workspace={account.workspace ?? ''} viewerId={user?.id ?? null} />;
}

export function WorkspaceDataAdaptersPage({ accountId, workspace, viewerId }: { accountId: string; workspace: string; viewerId: string | null }) {
  return (
    <div className="workspace-content">
      <PageHeading title="Data adapters">
        Data adapters across every Tarvel in the workspace. Members build them; their secrets are set in <RouteLink workspace={workspace} route="/settings/workspace/secrets">Secrets</RouteLink>.
      </PageHeading>
      <SettingsPageBoundary failureText="Couldn’t load Data adapters.">
        {(fetchKey) => <AdaptersData accountId={accountId} workspace={workspace} viewerId={viewerId} fetchKey={fetchKey} />}
      </SettingsPageBoundary>
    </div>
  );
}

function AdaptersData({ accountId, workspace, viewerId, fetchKey }: { accountId: string; workspace: string; viewerId: string | null; fetchKey: string }) {
  const [reread, again] = useReread();
  const data = useLazyLoadQuery<AdaptersQuery>(docs.workspaceConnectionSettingsAdaptersQuery, { accountId }, { fetchKey: fetchKey + ':' + reread, fetchPolicy: reread > 0 ? 'network-only' : fetchPolicyOf(fetchKey) });
  const groups = useMemo(() => groupAdapters(data.workspaceDataAdapters), [data.workspaceDataAdapters]);
  if (data.workspaceDataAdapters.length === 0) return <p>No Tarvel has a Data adapter yet. Members add one from a Tarvel’s Apps & Bots page.</p>;
  const card = (adapter: Adapter) => <AdapterCard key={adapter.id} adapter={adapter} workspace={workspace} viewerId={viewerId} onChanged={again} />;
  return (
    <>
      <p aria-label="Status">{adaptersStatus(data.workspaceDataAdapters.map(overviewOf))}</p>
      {groups.needsYou.length > 0 ? (
        <section aria-label="Needs you">
          <h2>
            Needs you <span className="workspace-content-hint">{groups.needsYou.length}</span>
          </h2>
          {groups.needsYou.map(card)}
        </section>
      ) : null}
      {groups.tarvels.map((group) => (
        <section key={group.tarvelId} aria-label={group.tarvelName}>
          <h2>{group.tarvelName}</h2>
          {group.adapters.map(card)}
        </section>
      ))}
    </>
  );
}

const overviewOf = (adapter: Adapter) => ({ disabled: Boolean(adapter.disabledAt), ownerName: adapter.ownerUserId ? (adapter.ownerName ?? adapter.ownerUserId) : null, publishedVersion: adapter.publishedNumber });

function secretsLine(adapter: Adapter): string {
  if (adapter.secretCount === 0) return 'None';
  if (adapter.secretsNeedingValue > 0) return adapter.secretsNeedingValue + ' of ' + adapter.secretCount + ' need a value';
  return adapter.secretCount === 1 ? '1 set' : 'All ' + adapter.secretCount + ' set';
}

function AdapterCard({ adapter, workspace, viewerId, onChanged }: { adapter: Adapter; workspace: string; viewerId: string | null; onChanged: () => void }) {
  const published = adapter.publishedNumber != null ? '#' + adapter.publishedNumber + (shortDate(adapter.publishedAt) ? ' · ' + shortDate(adapter.publishedAt) : '') : 'Draft only';
  return (
    <article aria-label={adapter.title} className="workspace-content-row" style={{ alignItems: 'flex-start' }}>
      <div className="grow" style={{ gap: '0.5rem' }}>
        <div>
          <strong>{adapter.title}</strong> <span className="workspace-content-hint">{adapter.tarvelName + ' · ' + (adapter.ownerName ?? 'No owner')}</span> <span>{adapterLine(overviewOf(adapter))}</span>
        </div>
        <dl className="workspace-content-facts">
          <dt>Tarvel</dt>
          <dd>{adapter.tarvelName + (adapter.tarvelArchived ? ' (archived)' : '')}</dd>
          <dt>Owner</dt>
          <dd>{adapter.ownerName ?? 'No owner: its owner left, so it can’t run'}</dd>
          <dt>Published</dt>
          <dd>{published}</dd>
          <dt>Secrets</dt>
          <dd>
            {secretsLine(adapter)} <RouteLink workspace={workspace} route="/settings/workspace/secrets">Secrets</RouteLink>
          </dd>
          {adapter.disabledAt ? (
            <>
              <dt>Disabled</dt>
              <dd>{[shortDate(adapter.disabledAt), readableReason(adapter.disabledReason)].filter(Boolean).join(' · ')}</dd>
            </>
          ) : null}
        </dl>
        <Ownership adapter={adapter} viewerId={viewerId} onChanged={onChanged} />
        <Switching adapter={adapter} onChanged={onChanged} />
        <div>
          <RouteLink workspace={workspace} route={tarvelPath(adapter.tarvelId) + '/types/integration/' + encodeURIComponent(adapter.id)}>
            Open adapter
          </RouteLink>
        </div>
      </div>
    </article>
  );
}

type Members = MembersQuery['response']['workspaceDataAdapterMembers'];

function Ownership({ adapter, viewerId, onChanged }: { adapter: Adapter; viewerId: string | null; onChanged: () => void }) {
  const environment = useRelayEnvironment();
  const [members, setMembers] = useState<Members | 'loading' | 'failed' | null>(null);
  const [chosen, setChosen] = useState<string | undefined>(undefined);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const reassign = useReportingChange(
    useCallback(
      (ownerUserId: string) => commitMutationAsync<ReassignMutation>(environment, docs.workspaceConnectionSettingsReassignAdapterOwnerMutation, { adapterId: adapter.id, ownerUserId }),
      [environment, adapter.id],
    ),
  );

  if (!canHandOn(adapter, viewerId)) {
    return <p className="workspace-content-hint">{'Only ' + (adapter.ownerName ?? 'its owner') + ' can hand this adapter to someone else. Its owner’s authority runs every call it makes.'}</p>;
  }

  const open = async () => {
    setMembers('loading');
    setError(null);
    try {
      const answer = await fetchQueryAsync<MembersQuery>(environment, docs.workspaceConnectionSettingsTarvelMembersQuery, { tarvelId: adapter.tarvelId });
      setMembers(answer.workspaceDataAdapterMembers.filter((m) => m.id !== adapter.ownerUserId));
    } catch {
      setMembers('failed');
    }
  };

  const submit = async () => {
    if (!chosen) return;
    setBusy(true);
    setError(null);
    try {
      const answer = await reassign(chosen);
      if (!answer.reassignDataAdapterOwner) throw new Error('');
      setMembers(null);
      setChosen(undefined);
      onChanged();
    } catch (failure) {
      setError(failureText(failure, 'Couldn’t reassign this adapter.'));
    } finally {
      setBusy(false);
    }
  };

  if (members === null) {
    return (
      <div>
        <Button variant="outline" size="sm" onClick={() => void open()}>
          {adapter.ownerUserId ? 'Hand to someone else' : 'Choose a new owner'}
        </Button>
      </div>
    );
  }
  if (members === 'loading') return <p>Loading members…</p>;
  if (members === 'failed') return <p role="alert" className="workspace-content-error">Couldn’t load the Tarvel’s members.</p>;
  if (members.length === 0) return <p>No other members</p>;
  return (
    <div style={{ display: 'flex', flexDirection: 'column', gap: '0.25rem' }}>
      <Select label="New owner" placeholder="Choose a member" value={chosen} onValueChange={setChosen} options={members.map((m) => ({ value: m.id, label: m.displayName }))} />
      <span className="workspace-content-hint">{'A member of ' + adapter.tarvelName}</span>
      <span className="workspace-content-hint">{'The new owner’s authority runs the adapter from now on.' + (adapter.ownerUserId ? '' : ' It stays disabled until someone enables it.')}</span>
      <div>
        <Button size="sm" disabled={!chosen || busy} onClick={() => void submit()}>
          {busy ? 'Reassigning…' : 'Reassign owner'}
        </Button>
      </div>
      {error ? <p role="alert" className="workspace-content-error">{error}</p> : null}
    </div>
  );
}

function Switching({ adapter, onChanged }: { adapter: Adapter; onChanged: () => void }) {
  const environment = useRelayEnvironment();
  const disabled = Boolean(adapter.disabledAt);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const send = useReportingChange(
    useCallback(
      (off: boolean) => commitMutationAsync<DisableMutation>(environment, docs.workspaceConnectionSettingsSetAdapterDisabledMutation, { adapterId: adapter.id, disabled: off }),
      [environment, adapter.id],
    ),
  );
  const toggle = async () => {
    setBusy(true);
    setError(null);
    try {
      const answer = await send(!disabled);
      if (!answer.setDataAdapterDisabled) throw new Error('');
      onChanged();
    } catch (failure) {
      setError(failureText(failure, 'Couldn’t change this adapter.'));
    } finally {
      setBusy(false);
    }
  };
  return (
    <div>
      <Button variant="outline" size="sm" disabled={busy} onClick={() => void toggle()}>
        {busy ? (disabled ? 'Enabling…' : 'Disabling…') : disabled ? 'Enable' : 'Disable'}
      </Button>
      {disabled ? null : <p className="workspace-content-hint">Disabling stops every App, bot, and Tool call through it until someone enables it again.</p>}
      {error ? <p role="alert" className="workspace-content-error">{error}</p> : null}
    </div>
  );
}
