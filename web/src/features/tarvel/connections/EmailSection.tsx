// A tarvel's own email addresses: creating one (its name is checked first),
// renaming, pausing, resuming and retiring.
import { useState } from 'react';
import { AlertDialog, Badge, Button, Dialog, FormField, Input, Spinner, toast } from '@ground/kit/index.ts';
import { isValidLocalPart, LOCAL_PART_RULE, normalLocalPart } from './email-local-part.ts';
import { useConnectionsService, type EmailAddress, type EmailIntegrations } from './service.ts';
import { useLoaded } from './use-loaded.ts';

const UPDATE_FAILED = 'The connection could not be updated. Try again.';

const STATUS_LINES: Readonly<Record<string, string>> = {
  active: 'Receiving and sending',
  paused: 'Paused in this Tarvel',
  workspace_paused: 'Paused for the workspace',
  archived: 'Off while this Tarvel is archived',
};

export interface EmailSectionProps {
  tarvelId: string;
  canManage: boolean;
  startNew?: boolean;
}

export function EmailSection({ tarvelId, canManage, startNew = false }: EmailSectionProps) {
  const service = useConnectionsService();
  const data = useLoaded(tarvelId, () => service.emailIntegrations(tarvelId));
  const [creating, setCreating] = useState(startNew);
  const [refusal, setRefusal] = useState<string | null>(null);
  const mayCreate = (d: EmailIntegrations) => canManage && d.viewerCanCreate;
  // A retired address leaves the list.
  const replaceAddress = (address: EmailAddress) =>
    data.replace((d) => {
      const others = d.addresses.filter((a) => a.id !== address.id);
      const kept = address.status === 'retired' ? others : d.addresses.some((a) => a.id === address.id) ? d.addresses.map((a) => (a.id === address.id ? address : a)) : [...d.addresses, address];
      return { ...d, addresses: kept };
    });

  return (
    <section className="connections-section" aria-labelledby="connections-email-title">
      <div className="connections-section-head">
        <h3 id="connections-email-title">Email addresses</h3>
        {data.state.status === 'ready' ? (
          <Button
            size="sm"
            onClick={() => (data.state.status === 'ready' && mayCreate(data.state.value) ? setCreating(true) : setRefusal('You don’t have permission to create an email address.'))}
          >
            Create a Tarvel email address
          </Button>
        ) : null}
      </div>
      <p className="hint">Mail to these addresses opens a thread in Memory. Replies go out from the address as reply-all.</p>
      {refusal ? <p role="alert">{refusal}</p> : null}
      {data.state.status === 'loading' ? <Spinner label="Loading email addresses" /> : null}
      {data.state.status === 'failed' ? (
        <p role="alert">
          Couldn’t load connections <Button variant="link" onClick={data.reload}>Try again</Button>
        </p>
      ) : null}
      {data.state.status === 'ready' ? (
        data.state.value.addresses.length === 0 ? (
          <p className="hint">No address yet. Give this Tarvel one so people and tools can mail it.</p>
        ) : (
          <ul className="connections-rows" aria-label="Email addresses">
            {data.state.value.addresses.map((address) => (
              <AddressRow key={address.id} address={address} canManage={canManage} domain={data.state.status === 'ready' ? data.state.value.mailDomain : ''} onChanged={replaceAddress} />
            ))}
          </ul>
        )
      ) : null}
      {creating && data.state.status === 'ready' && mayCreate(data.state.value) ? (
        <CreateAddressDialog
          tarvelId={tarvelId}
          domain={data.state.value.mailDomain}
          onClose={() => setCreating(false)}
          onCreated={(address) => {
            setCreating(false);
            replaceAddress(address);
          }}
        />
      ) : null}
    </section>
  );
}

// The checks before a name is sent, then the availability, then the create.
export function CreateAddressDialog({ tarvelId, domain, onClose, onCreated }: { tarvelId: string; domain: string; onClose(): void; onCreated(address: EmailAddress): void }) {
  const service = useConnectionsService();
  const [typed, setTyped] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const localPart = normalLocalPart(typed);
  const create = async () => {
    if (busy) return;
    if (!isValidLocalPart(localPart)) return setError(LOCAL_PART_RULE);
    setBusy(true);
    setError(null);
    try {
      let available: { available: boolean };
      try {
        available = await service.addressAvailable(tarvelId, localPart);
      } catch {
        return setError('Could not check the address.');
      }
      if (!available.available) return setError(localPart + '@' + domain + ' is not available.');
      try {
        onCreated(await service.createAddress(tarvelId, localPart));
      } catch {
        setError('Could not create this email address.');
      }
    } finally {
      setBusy(false);
    }
  };
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onClose()}
      title="Create a Tarvel email address"
      description="Every email conversation sent to this address becomes a thread in this Tarvel’s Threads. Replies posted in that thread are emailed back to everyone on the conversation."
      footer={
        <Button onClick={() => void create()} disabled={busy || localPart === ''}>
          Create address
        </Button>
      }
    >
      <form
        onSubmit={(e) => {
          e.preventDefault();
          void create();
        }}
      >
        <FormField label="Address" hint={LOCAL_PART_RULE} error={error}>
          {(ids) => (
            <span className="connections-address-input">
              <Input {...ids} value={typed} autoFocus onChange={(e) => setTyped(e.target.value)} />
              <span>@{domain}</span>
            </span>
          )}
        </FormField>
      </form>
    </Dialog>
  );
}

function AddressRow({ address, canManage, domain, onChanged }: { address: EmailAddress; canManage: boolean; domain: string; onChanged(address: EmailAddress): void }) {
  const service = useConnectionsService();
  const [busy, setBusy] = useState(false);
  const [renaming, setRenaming] = useState(false);
  const [name, setName] = useState(address.localPart);
  const [renameError, setRenameError] = useState<string | null>(null);
  const [retiring, setRetiring] = useState(false);
  const run = (work: () => Promise<EmailAddress>) => {
    setBusy(true);
    work().then(
      (changed) => {
        setBusy(false);
        onChanged(changed);
      },
      () => {
        setBusy(false);
        toast.error(UPDATE_FAILED);
      },
    );
  };
  const rename = () => {
    const localPart = normalLocalPart(name);
    if (!isValidLocalPart(localPart)) return setRenameError(LOCAL_PART_RULE);
    setRenaming(false);
    run(() => service.renameAddress(address.id, localPart));
  };
  const paused = address.status === 'paused';
  const off = address.status === 'archived';
  return (
    <li className="connections-row" data-address-id={address.id}>
      <div className="connections-row-main">
        <strong>{address.address}</strong> {paused || address.status === 'workspace_paused' ? <Badge variant="secondary">Paused</Badge> : null}
        <div className="hint">{STATUS_LINES[address.status] ?? address.status}</div>
        {renaming ? (
          <form
            onSubmit={(e) => {
              e.preventDefault();
              rename();
            }}
          >
            <FormField label="New address" hint={LOCAL_PART_RULE} error={renameError}>
              {(ids) => (
                <span className="connections-address-input">
                  <Input {...ids} value={name} autoFocus onChange={(e) => setName(e.target.value)} />
                  <span>@{domain}</span>
                </span>
              )}
            </FormField>
            <Button size="sm" type="submit">
              Rename
            </Button>
            <Button size="sm" variant="ghost" onClick={() => setRenaming(false)}>
              Cancel
            </Button>
          </form>
        ) : null}
      </div>
      {canManage && !off ? (
        <div className="connections-row-actions">
          <Button size="sm" variant="outline" disabled={busy} onClick={() => setRenaming(true)}>
            Rename
          </Button>
          {address.status !== 'workspace_paused' ? (
            <Button size="sm" variant="outline" disabled={busy} onClick={() => run(() => service.setAddressPaused(address.id, !paused))}>
              {paused ? 'Resume' : 'Pause'}
            </Button>
          ) : null}
          <Button size="sm" variant="ghost" disabled={busy} onClick={() => setRetiring(true)}>
            Retire
          </Button>
          <AlertDialog
            open={retiring}
            onOpenChange={setRetiring}
            title={'Retire ' + address.address + '?'}
            description="Mail to it is refused from now on. Its threads stay in this Tarvel."
            confirmLabel="Retire"
            destructive
            onConfirm={() => run(() => service.retireAddress(address.id))}
          />
        </div>
      ) : null}
    </li>
  );
}
