// Settings › Recovery: what was removed from the tarvel lately and can come
// back, and the published releases an admin can turn off.
import { useState } from 'react';
import { formatDistanceToNow } from 'date-fns';
import { AlertDialog, Button, toast } from '@ground/kit/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { errorText, recoveryNote, type RecoveryEntry } from './rules.ts';
import { useTarvelSettingsService, type Publication } from './service.ts';
import { useTarvelSettingsData } from './useSettingsData.ts';
import './settings.css';

const REVOKE_TEXT = 'Its published release stops working right away for everyone it was published to. To bring it back, publish it again from its page.';

function removedLine(entry: RecoveryEntry): string {
  const when = Number.isFinite(Date.parse(entry.removedAt)) ? formatDistanceToNow(new Date(entry.removedAt), { addSuffix: true }) : '';
  const verb = entry.removal === 'moved' ? 'Moved out' : 'Deleted';
  return [verb, entry.removedByName ? 'by ' + entry.removedByName : null, when].filter(Boolean).join(' ');
}

export function TarvelRecoverySettings() {
  const route = useTarvelRoute();
  const service = useTarvelSettingsService();
  const { data, reload } = useTarvelSettingsData();
  const [failure, setFailure] = useState<string | null>(null);
  const [busy, setBusy] = useState<string | null>(null);
  const [revoking, setRevoking] = useState<Publication | null>(null);
  const manage = route.isAdmin;

  const run = async (key: string, what: () => Promise<void>, done: string | null, fallback: string) => {
    setBusy(key);
    setFailure(null);
    try {
      await what();
      if (done) toast.success(done);
      reload();
    } catch (error) {
      setFailure(errorText(error) ?? fallback);
    } finally {
      setBusy(null);
    }
  };

  return (
    <div className="tarvel-settings" data-slot="tarvel-recovery-settings">
      <section className="tarvel-settings-section" aria-label="Recently removed">
        <h3>Recently removed</h3>
        <p className="tarvel-settings-hint">Items deleted from this Tarvel or moved out of it in the last 30 days. Deleted threads are gone for good and never show here.</p>
        {data === null ? (
          <p className="tarvel-settings-hint">Loading…</p>
        ) : data.recoveryEntries.length === 0 ? (
          <p className="tarvel-settings-hint">Nothing is available to recover.</p>
        ) : (
          <ul className="tarvel-settings-list" aria-label="Recently removed items">
            {data.recoveryEntries.map((entry) => {
              const note = recoveryNote(entry);
              return (
                <li key={entry.id} data-entry={entry.id}>
                  <div className="tarvel-settings-entry">
                    <span className="tarvel-settings-member-name">{entry.title}</span>
                    <span className="tarvel-settings-hint">{removedLine(entry)}</span>
                    <span className="tarvel-settings-hint">{note.text}</span>
                  </div>
                  {note.restorable && manage ? (
                    <Button
                      size="sm"
                      variant="outline"
                      disabled={busy !== null}
                      onClick={() => void run(entry.id, () => service.restoreRecoveryEntry(route.tarvel.id, entry.id), 'Item restored', 'This item is no longer available to restore.')}
                    >
                      Restore
                    </Button>
                  ) : null}
                </li>
              );
            })}
          </ul>
        )}
      </section>
      {data && data.publications.length > 0 ? (
        <section className="tarvel-settings-section" aria-label="Published releases">
          <h3>Published releases</h3>
          <ul className="tarvel-settings-list" aria-label="Published releases">
            {data.publications.map((publication) => (
              <li key={publication.id}>
                <span className="tarvel-settings-member-name">{publication.title}</span>
                {manage ? (
                  <Button size="sm" variant="outline" disabled={busy !== null} onClick={() => setRevoking(publication)}>
                    Turn off
                  </Button>
                ) : null}
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      {failure ? (
        <p role="alert" className="tarvel-settings-failure">
          {failure}
        </p>
      ) : null}
      <AlertDialog
        open={revoking !== null}
        onOpenChange={(open) => !open && setRevoking(null)}
        title={`Turn off ${revoking?.title ?? ''}?`}
        description={REVOKE_TEXT}
        confirmLabel="Turn off"
        destructive
        onConfirm={() => {
          const publication = revoking;
          setRevoking(null);
          if (publication) void run(publication.id, () => service.revokePublication(route.tarvel.id, publication.id), null, 'The release could not be turned off.');
        }}
      />
    </div>
  );
}
