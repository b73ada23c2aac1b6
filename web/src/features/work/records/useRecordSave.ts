// Saving a record from its edit form: the request carries the revision the
// form was made from and one idempotency key per identical request until it
// settles. A save still on its way keeps the form (and its key) for the
// retry; a stale one reloads the record; a saved one offers its undo for a
// while.
import { useCallback, useEffect, useRef, useState } from 'react';
import { mutationFailureMessage } from './failure.ts';
import { RECORD_TEXTS } from './record-view.ts';
import { SaveKeys } from './save-keys.ts';
import type { RecordsService } from './services.ts';
import type { EditForm, SaveRequest } from './types.ts';

export const UNDO_WINDOW_MS = 10_000;

export type FormNotice = { tone: 'wait' | 'stale' | 'error'; text: string };
export type SaveStatus = { text: string; receiptId: string | null; tone: 'done' | 'error' };

export interface RecordSaveController {
  formOpen: boolean;
  notice: FormNotice | null;
  status: SaveStatus | null;
  open(): void;
  close(): void;
  save(form: EditForm, values: Record<string, unknown>): Promise<void>;
  undo(): Promise<void>;
}

const TONE_MS = UNDO_WINDOW_MS;

export function useRecordSave(service: RecordsService, reload: () => Promise<void>): RecordSaveController {
  const keys = useRef(new SaveKeys());
  // Keys whose request has had its final answer: a late "still on its way"
  // for one of them says nothing any more.
  const settled = useRef(new Set<string>());
  const [formOpen, setFormOpen] = useState(false);
  const [notice, setNotice] = useState<FormNotice | null>(null);
  const [status, setStatus] = useState<SaveStatus | null>(null);
  const timer = useRef<ReturnType<typeof setTimeout> | null>(null);
  const alive = useRef(true);
  useEffect(
    () => () => {
      alive.current = false;
      if (timer.current) clearTimeout(timer.current);
    },
    [],
  );

  const show = useCallback((next: SaveStatus | null) => {
    if (timer.current) clearTimeout(timer.current);
    timer.current = null;
    setStatus(next);
    if (next) timer.current = setTimeout(() => alive.current && setStatus(null), TONE_MS);
  }, []);

  const open = useCallback(() => {
    setNotice(null);
    setFormOpen(true);
  }, []);
  const close = useCallback(() => {
    setNotice(null);
    setFormOpen(false);
  }, []);

  const save = useCallback(
    async (form: EditForm, values: Record<string, unknown>) => {
      const request: SaveRequest = { recordTypeId: form.recordTypeId, recordId: form.record.id, expectedRevision: form.record.revision, values };
      const idempotencyKey = keys.current.keyFor(request);
      let answer;
      try {
        answer = await service.saveRecord({ ...request, idempotencyKey });
      } catch (error) {
        // Whether it landed is unknown, so a retry keeps the key.
        if (alive.current && !settled.current.has(idempotencyKey)) setNotice({ tone: 'error', text: mutationFailureMessage(error) ?? RECORD_TEXTS.tryAgain });
        return;
      }
      if (!alive.current) return;
      if (answer.status === 'IN_PROGRESS') {
        if (!settled.current.has(idempotencyKey)) setNotice({ tone: 'wait', text: answer.message || RECORD_TEXTS.inProgress });
        return;
      }
      keys.current.settle(request);
      settled.current.add(idempotencyKey);
      if (answer.status === 'STALE') {
        setNotice({ tone: 'stale', text: answer.message || RECORD_TEXTS.stale });
        await reload();
        return;
      }
      setNotice(null);
      setFormOpen(false);
      show({ text: RECORD_TEXTS.saved, receiptId: answer.undoReceiptId, tone: 'done' });
      await reload();
    },
    [service, reload, show],
  );

  // One undo at a time: a second press while the first runs would only be
  // told the receipt is spent.
  const undoing = useRef(false);
  const undo = useCallback(async () => {
    const receiptId = status?.receiptId;
    if (!receiptId || undoing.current) return;
    undoing.current = true;
    let failure: string | null = null;
    try {
      const answer = await service.undo(receiptId);
      if (!answer.undone) failure = answer.message || RECORD_TEXTS.tryAgain;
    } catch (error) {
      failure = mutationFailureMessage(error) ?? RECORD_TEXTS.tryAgain;
    } finally {
      undoing.current = false;
    }
    if (!alive.current) return;
    if (failure) {
      // The receipt stays usable while its time lasts.
      setStatus((s) => (s ? { ...s, text: failure, tone: 'error' } : s));
      return;
    }
    show({ text: RECORD_TEXTS.undone, receiptId: null, tone: 'done' });
    await reload();
  }, [service, status, reload, show]);

  return { formOpen, notice, status, open, close, save, undo };
}
