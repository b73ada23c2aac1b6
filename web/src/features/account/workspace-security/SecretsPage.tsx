// Every Data adapter secret of the workspace: the ones needing the admin
// first, then one group per Tarvel. A value is write-only: the form forgets it
// as soon as it is sent, and it goes out only to a write session of the
// service after the destinations shown were checked against the adapter's
// current draft.
import { useState, type FormEvent } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { Link } from 'react-router';
import { Button, Input, relativeTime, toast } from '@ground/kit/index.ts';
import {
  adapterArtifactCreateVaultSessionMutation,
  adapterArtifactRevokeSecretMutation,
  secretWriteMessage,
  writeSecret,
  type AdapterRevokeSecretMutation,
  type AdapterVaultSessionMutation,
  type VaultSession,
} from '@features/tarvel/connections/index.ts';
import { SettingsPageBoundary, useReportingChange } from '@workspace/settings-kit/index.ts';
import { useDesktopAuth } from '@data/session/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { accountSecuritySettingsAdapterRevisionQuery, accountSecuritySettingsSecretsQuery } from './accountSecuritySettings.ts';
import { adapterArtifactAllowSecretOnPublicationMutation } from './adapterArtifact.ts';
import type { accountSecuritySettingsAdapterRevisionQuery as RevisionQuery } from './__generated__/accountSecuritySettingsAdapterRevisionQuery.graphql.ts';
import type { accountSecuritySettingsSecretsQuery as SecretsQuery } from './__generated__/accountSecuritySettingsSecretsQuery.graphql.ts';
import type { adapterArtifactAllowSecretOnPublicationMutation as AllowMutation } from './__generated__/adapterArtifactAllowSecretOnPublicationMutation.graphql.ts';
import { usePageQuery } from './page-data.ts';
import {
  ADAPTER_GONE,
  DESTINATIONS_CHANGED,
  isSignInSlot,
  messageOf,
  needsYouOrder,
  sameDestinations,
  secretsLink,
  slotProblem,
  slotStatus,
  tarvelGroups,
  type SecretDestination,
} from './rules.ts';
import type { WorkspacePageProps } from './SignInSsoPage.tsx';
import './workspace-security.css';

type Slot = SecretsQuery['response']['accountSecretSlots'][number];

export function SettingsSecretsSubroute() {
  const { account, workspace } = useDesktopAuth();
  return <SettingsSecretsPage accountId={account?.id ?? ''} workspace={account?.workspace ?? workspace ?? ''} />;
}

export function SettingsSecretsPage({ accountId, workspace }: WorkspacePageProps) {
  return (
    <div className="workspace-security">
      <header>
        <h1>Secrets</h1>
        <p>{'Data adapter secrets across every Tarvel in ' + workspace + '. Values are write-only, and setting one approves every place it is sent.'}</p>
      </header>
      <SettingsPageBoundary failureText="Secrets could not be loaded." reportAs="secrets">
        {(fetchKey) => <SecretsData accountId={accountId} workspace={workspace} fetchKey={fetchKey} />}
      </SettingsPageBoundary>
    </div>
  );
}

interface SlotActions {
  refresh: () => Promise<void>;
  workspace: string;
}

function SecretsData({ accountId, workspace, fetchKey }: WorkspacePageProps & { fetchKey: string }) {
  const { data, refresh } = usePageQuery<SecretsQuery>(accountSecuritySettingsSecretsQuery, { accountId }, fetchKey);
  const slots = data.accountSecretSlots;
  const needing = needsYouOrder(slots);
  const groups = tarvelGroups(slots);
  if (groups.length === 0) {
    return (
      <p>
        No Data adapter needs a secret yet. When one does, its slot appears here under its Tarvel.{' '}
        <Link to={'/' + workspace + '/settings/workspace/data-adapters'}>See Data adapters</Link>
      </p>
    );
  }
  const actions: SlotActions = { refresh, workspace };
  return (
    <div className="workspace-security-sections">
      {needing.length > 0 ? (
        <section aria-label="Needs you">
          <h2>
            Needs you <span aria-label="Needs you count">{needing.length}</span>
          </h2>
          {needing.map((slot, i) => (
            <SlotCard key={'needs:' + slot.adapterId + ':' + slot.slotName} slot={slot} defaultOpen={i === 0} showTarvel actions={actions} />
          ))}
        </section>
      ) : null}
      {groups.map((group) => (
        <section key={group.tarvelId} aria-label={group.tarvelName}>
          <h2>{group.tarvelName}</h2>
          <Link to={'/' + workspace + '/tarvels/' + group.tarvelId + '/settings/secrets'}>Tarvel settings</Link>
          {group.slots.map((slot) => (
            <SlotCard key={slot.adapterId + ':' + slot.slotName} slot={slot} defaultOpen={false} actions={actions} />
          ))}
        </section>
      ))}
    </div>
  );
}

function destinationLine(d: SecretDestination): string {
  const parts = [d.target];
  if (d.methods.length > 0) parts.push(d.methods.join(', '));
  if (d.pathPrefixes.length > 0) parts.push(d.pathPrefixes.join(', '));
  if (d.operationNames.length > 0) parts.push(d.operationNames.join(', '));
  if (d.originSecretSlot) parts.push('from ' + d.originSecretSlot);
  return parts.join(' · ');
}

function setByText(slot: Slot, now: number): string {
  const name = slot.setBy?.trim() || 'Unknown';
  if (slot.healthStatus === 'revoked') return 'Last set by ' + name + ' · revoked ' + (relativeTime(slot.revokedAt, now) ?? '');
  if (slot.healthStatus === 'unbound') return 'Never set';
  return name + ' · ' + (relativeTime(slot.updatedAt, now) ?? '');
}

function SlotCard({ slot, defaultOpen, showTarvel, actions }: { slot: Slot; defaultOpen: boolean; showTarvel?: boolean; actions: SlotActions }) {
  const [open, setOpen] = useState(defaultOpen);
  const problem = slotProblem(slot);
  const title = slot.adapterTitle + ' · ' + slot.slotName;
  return (
    <article className="workspace-security-card" aria-label={title}>
      <button type="button" className="workspace-security-row" aria-expanded={open} onClick={() => setOpen((o) => !o)}>
        <span>
          {title}
          {showTarvel ? ' · ' + slot.tarvelName : ''}
        </span>
        <span aria-label="Status">{slotStatus(slot)}</span>
      </button>
      {open ? <SlotDetail slot={slot} problem={problem} actions={actions} /> : null}
    </article>
  );
}

function SlotDetail({ slot, problem, actions }: { slot: Slot; problem: string | null; actions: SlotActions }) {
  const environment = useRelayEnvironment();
  const [value, setValue] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const set = slot.healthStatus === 'healthy' || slot.healthStatus === 'unknown' || slot.healthStatus === 'unhealthy';
  const now = Date.now();

  const saveValue = useReportingChange(async (sent: string): Promise<void> => {
    const revisions = (await fetchQueryAsync<RevisionQuery>(environment, accountSecuritySettingsAdapterRevisionQuery, { adapterIds: [slot.adapterId] })).adapterDraftRevisions;
    const adapter = revisions.find((r) => r.adapterId === slot.adapterId);
    if (!adapter) throw new Error(ADAPTER_GONE);
    const current = adapter.secretSlots.find((s) => s.slotName === slot.slotName);
    if (!current || !sameDestinations(current.destinations, slot.destinations)) {
      await actions.refresh();
      throw new Error(DESTINATIONS_CHANGED);
    }
    let session: VaultSession;
    try {
      const answer = await commitMutationAsync<AdapterVaultSessionMutation>(environment, adapterArtifactCreateVaultSessionMutation, {
        adapterId: slot.adapterId,
        slotName: slot.slotName,
        expectedDraftRevision: adapter.draftRevision,
      });
      session = { ...answer.createAdapterVaultSession };
    } catch {
      throw new Error('The secret could not be saved. Try again.');
    }
    try {
      await writeSecret(session, sent);
    } catch (e) {
      throw new Error(secretWriteMessage(e));
    } finally {
      session.credential = '';
    }
  });

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (value === '' || busy) return;
    const sent = value;
    // The form keeps no copy of a value once it leaves.
    setValue('');
    setBusy(true);
    setError(null);
    try {
      await saveValue(sent);
      toast.success(slot.slotName + ' saved. Checking it now.');
      await actions.refresh();
    } catch (e) {
      setError(messageOf(e, 'The secret could not be saved. Try again.'));
    } finally {
      setBusy(false);
    }
  };

  const run = useReportingChange(async (action: () => Promise<string>) => action());
  const act = async (action: () => Promise<string>, failure: string) => {
    setBusy(true);
    setError(null);
    try {
      toast.success(await run(action));
      await actions.refresh();
    } catch (e) {
      setError(messageOf(e, failure));
    } finally {
      setBusy(false);
    }
  };
  const allowance = slot.healthStatus === 'revoked' ? slot.allowOnPublication : null;
  const allow = () =>
    act(async () => {
      const answer = await commitMutationAsync<AllowMutation>(environment, adapterArtifactAllowSecretOnPublicationMutation, {
        adapterId: slot.adapterId,
        slotName: slot.slotName,
        publicationId: allowance!.publicationId,
      });
      return slot.slotName + ' allowed on version ' + (answer.allowAdapterSecretOnPublication.allowOnPublication?.publicationNumber ?? allowance!.publicationNumber) + '.';
    }, 'The secret could not be allowed.');
  const revoke = () =>
    act(async () => {
      await commitMutationAsync<AdapterRevokeSecretMutation>(environment, adapterArtifactRevokeSecretMutation, { adapterId: slot.adapterId, slotName: slot.slotName, reason: 'revoked_by_workspace_admin' });
      return slot.slotName + ' revoked. ' + slot.adapterTitle + ' stops sending it.';
    }, 'The secret could not be revoked.');

  const link = '/' + actions.workspace + secretsLink(slot);
  return (
    <div className="workspace-security-card-body">
      {problem ? <p className="workspace-security-hint">{problem}</p> : null}
      <div aria-label="Where this secret is sent">
        {slot.credentialKind === 'hmac_key' ? (
          <p className="workspace-security-hint">Only signs messages inside Tarvels. It is never sent anywhere.</p>
        ) : (
          <>
            <ul>
              {slot.destinations.map((d, i) => (
                <li key={i}>{destinationLine(d)}</li>
              ))}
            </ul>
            <p className="workspace-security-hint">Setting a value approves exactly these. A publish that changes them pauses the value until it is allowed on that version.</p>
          </>
        )}
      </div>
      <dl className="workspace-security-facts">
        <dt>Adapter</dt>
        <dd>{slot.adapterTitle + (slot.adapterDisabled ? ' (turned off)' : '')}</dd>
        <dt>Tarvel</dt>
        <dd>
          <Link to={link}>{slot.tarvelName + ' Settings › Secrets'}</Link>
        </dd>
        <dt>Set by</dt>
        <dd>{setByText(slot, now)}</dd>
      </dl>
      {allowance ? (
        <div>
          <Button size="sm" disabled={busy} onClick={() => void allow()}>
            {'Allow on version ' + allowance.publicationNumber}
          </Button>
          <p className="workspace-security-hint">Keeps the value. Or set a new one below.</p>
        </div>
      ) : null}
      {isSignInSlot(slot) ? (
        <Link to={link}>{slot.healthStatus === 'unbound' ? 'Connect' : 'Reconnect'}</Link>
      ) : (
        <form onSubmit={(e) => void submit(e)}>
          <label>
            {set ? 'New value' : 'Value'}
            <Input
              type="password"
              autoComplete="off"
              spellCheck={false}
              value={value}
              placeholder={set ? 'Hidden. Paste a new one to replace it.' : 'Paste the value'}
              onChange={(e) => setValue(e.target.value)}
            />
          </label>
          <Button type="submit" size="sm" disabled={busy || value === ''}>
            {set ? 'Replace value' : 'Save value'}
          </Button>
          <p className="workspace-security-hint">Write-only: nobody can read it back, admins included.</p>
        </form>
      )}
      {set || allowance ? (
        <Button size="sm" variant="outline" disabled={busy} onClick={() => void revoke()}>
          Revoke
        </Button>
      ) : null}
      {error ? (
        <p role="alert" className="workspace-security-error">
          {error}
        </p>
      ) : null}
    </div>
  );
}
