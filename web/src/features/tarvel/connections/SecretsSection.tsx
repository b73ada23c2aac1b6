// The secrets of a tarvel's data adapters: each slot's state, where it is
// sent, and setting or revoking its value. A value typed here is held only
// until it is sent.
import { useState } from 'react';
import { formatDistanceStrict } from 'date-fns';
import { Button, FormField, Input, Spinner, toast } from '@ground/kit/index.ts';
import { destinationsOf, isSignInSlot, SIGN_IN_HINT, slotStateLine } from './secret-states.ts';
import { saveSecret, secretWriteMessage } from './secret-write.ts';
import { useConnectionsService, type SecretSlot } from './service.ts';
import { useLoaded } from './use-loaded.ts';

export const SECRETS_INTRO =
  'Credentials your Data adapters use, and where each one is sent. Setting a value approves those places. A publish that sends it anywhere new pauses it until you allow it on that version, with no need to enter it again. Values are write-only, even for admins.';

export interface SecretsSectionProps {
  tarvelId: string;
  canManage: boolean;
  // The adapters' draft revisions, by adapter id, that a write is made against.
  draftRevisions?: Readonly<Record<string, number | null>>;
  now?: () => number;
}

export function SecretsSection({ tarvelId, canManage, draftRevisions = {}, now = Date.now }: SecretsSectionProps) {
  const service = useConnectionsService();
  const slots = useLoaded(tarvelId, () => service.secrets(tarvelId));
  return (
    <section className="connections-section" aria-labelledby="connections-secrets-title">
      <h3 id="connections-secrets-title">Secrets</h3>
      <p className="hint">{SECRETS_INTRO}</p>
      {slots.state.status === 'loading' ? <Spinner label="Loading secrets" /> : null}
      {slots.state.status === 'failed' ? (
        <p role="alert">
          Couldn’t load connections <Button variant="link" onClick={slots.reload}>Try again</Button>
        </p>
      ) : null}
      {slots.state.status === 'ready' ? (
        slots.state.value.length === 0 ? (
          <p className="hint">No secrets</p>
        ) : (
          <ul className="connections-rows" aria-label="Secrets">
            {slots.state.value.map((slot) => (
              <SlotRow
                key={slot.id}
                slot={slot}
                canManage={canManage}
                draftRevision={draftRevisions[slot.adapterId] ?? null}
                now={now()}
                onChanged={(changed) => slots.replace((rows) => rows.map((r) => (r.id === changed.id ? changed : r)))}
                onSaved={slots.reload}
              />
            ))}
          </ul>
        )
      ) : null}
    </section>
  );
}

function SlotRow({
  slot,
  canManage,
  draftRevision,
  now,
  onChanged,
  onSaved,
}: {
  slot: SecretSlot;
  canManage: boolean;
  draftRevision: number | null;
  now: number;
  onChanged(slot: SecretSlot): void;
  onSaved(): void;
}) {
  const service = useConnectionsService();
  const [editing, setEditing] = useState(false);
  const [value, setValue] = useState('');
  const [busy, setBusy] = useState(false);
  const [line, setLine] = useState<{ text: string; failed: boolean } | null>(null);
  const state = slotStateLine(slot);
  const { places, note } = destinationsOf(slot);
  const signIn = isSignInSlot(slot);

  const save = () => {
    if (busy || value === '') return;
    const sending = value;
    // The field lets go of the value as it is sent.
    setValue('');
    setBusy(true);
    setLine(null);
    saveSecret({ slotName: slot.slotName, value: sending, openSession: () => service.openVaultSession(slot.adapterId, slot.slotName, draftRevision) }).then(
      (saved) => {
        setBusy(false);
        setEditing(false);
        setLine({ text: saved, failed: false });
        onSaved();
      },
      (error: unknown) => {
        setBusy(false);
        setLine({ text: secretWriteMessage(error), failed: true });
      },
    );
  };

  const revoke = () => {
    setBusy(true);
    service.revokeSecret(slot.adapterId, slot.slotName).then(
      (changed) => {
        setBusy(false);
        setLine({ text: slot.slotName + ' revoked', failed: false });
        onChanged(changed);
      },
      () => {
        setBusy(false);
        toast.error('The secret could not be revoked.');
      },
    );
  };

  return (
    <li className="connections-row" data-slot-name={slot.slotName}>
      <div className="connections-row-main">
        <strong>{slot.slotName}</strong> <span className="hint">{slot.adapterTitle}</span>
        <div className="hint">
          {state ??
            (slot.setByName ? 'Set by ' + slot.setByName + (slot.setAt ? ' · ' + formatDistanceStrict(new Date(slot.setAt), new Date(now), { addSuffix: true }) : '') : 'Set')}
        </div>
        {signIn && slot.signInCommand ? (
          <div className="hint">
            {SIGN_IN_HINT} <code>{slot.signInCommand}</code>
          </div>
        ) : null}
        <div className="connections-destinations">
          <span>Where this secret is sent</span>
          {note ? (
            <p className="hint">{note}</p>
          ) : (
            <ul>
              {places.map((place) => (
                <li key={place}>
                  <code>{place}</code>
                </li>
              ))}
            </ul>
          )}
        </div>
        {editing ? (
          <form
            onSubmit={(e) => {
              e.preventDefault();
              save();
            }}
          >
            <FormField label={'New value for ' + slot.slotName} hint="Write-only: nobody can read it back, admins included.">
              {(ids) => <Input {...ids} type="password" autoComplete="off" value={value} autoFocus onChange={(e) => setValue(e.target.value)} />}
            </FormField>
            <Button size="sm" type="submit" disabled={busy || value === ''}>
              Save value
            </Button>
            <Button
              size="sm"
              variant="ghost"
              onClick={() => {
                setValue('');
                setEditing(false);
              }}
            >
              Cancel
            </Button>
          </form>
        ) : null}
        {line ? <p role={line.failed ? 'alert' : 'status'}>{line.text}</p> : null}
      </div>
      {canManage && !signIn ? (
        <div className="connections-row-actions">
          {!editing ? (
            <Button size="sm" variant="outline" disabled={busy} onClick={() => setEditing(true)}>
              Set value
            </Button>
          ) : null}
          {slot.state === 'set' || slot.state === 'paused' ? (
            <Button size="sm" variant="ghost" disabled={busy} onClick={revoke}>
              Revoke
            </Button>
          ) : null}
        </div>
      ) : null}
    </li>
  );
}
