// The syncs that keep the record's type, each with its state, to pause or
// resume.
import { useEffect, useState } from 'react';
import { Button, toast } from '@ground/kit/index.ts';
import { mutationFailureMessage } from './failure.ts';
import { RECORD_TEXTS } from './record-view.ts';
import type { RecordsService } from './services.ts';
import type { RecordSync } from './types.ts';

const STATUS_LABELS: Record<string, string> = { active: 'Active', paused: 'Paused', failing: 'Failing' };
export const syncStatusLabel = (status: string) => STATUS_LABELS[status.toLowerCase()] ?? status;

export function RecordSyncs({ recordTypeId, service }: { recordTypeId: string; service: RecordsService }) {
  const [syncs, setSyncs] = useState<RecordSync[]>([]);
  const [busy, setBusy] = useState<string | null>(null);

  useEffect(() => {
    let live = true;
    service.loadSyncs(recordTypeId).then(
      (list) => live && setSyncs(list),
      // The record reads well without them.
      () => {},
    );
    return () => void (live = false);
  }, [service, recordTypeId]);

  if (syncs.length === 0) return null;

  async function toggle(sync: RecordSync) {
    const pausing = sync.status.toLowerCase() !== 'paused';
    setBusy(sync.id);
    try {
      const next = await (pausing ? service.pauseSync(sync.id) : service.resumeSync(sync.id));
      setSyncs((list) => list.map((s) => (s.id === next.id ? { ...s, ...next } : s)));
    } catch (error) {
      toast.error(mutationFailureMessage(error) ?? (pausing ? RECORD_TEXTS.pauseFailed : RECORD_TEXTS.resumeFailed));
    } finally {
      setBusy(null);
    }
  }

  return (
    <section className="record-page__section" aria-label={RECORD_TEXTS.syncs}>
      <h2>{RECORD_TEXTS.syncs}</h2>
      <ul className="record-page__syncs">
        {syncs.map((sync) => (
          <li key={sync.id} data-sync-id={sync.id} data-status={sync.status}>
            <span>
              {sync.adapterName} · {sync.operationName}
            </span>
            <strong>{syncStatusLabel(sync.status)}</strong>
            {sync.lastError ? <span className="record-page__note">{sync.lastError}</span> : null}
            <Button size="xs" variant="outline" disabled={busy === sync.id} onClick={() => void toggle(sync)}>
              {sync.status.toLowerCase() === 'paused' ? RECORD_TEXTS.resume : RECORD_TEXTS.pause}
            </Button>
          </li>
        ))}
      </ul>
    </section>
  );
}
