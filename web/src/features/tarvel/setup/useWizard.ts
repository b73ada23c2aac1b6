// The wizard's run held for the screens: saved after every change, with the
// service calls that keep to the run's rules (an unchanged input is not
// sent, a late answer is dropped, a failure keeps the step with a retry).
import { useCallback, useRef, useState } from 'react';
import { needsSending, stillWanted, withBasis, type StepCall } from './flow.ts';
import { newRequestId, newRun, readRun, removeRun, saveRun, type KeyValueStorage, type WizardRun } from './run.ts';
import type { SetupWizardService } from './service.ts';

export interface Failure {
  key: string;
  retry(): void;
}

export interface WizardControls {
  run: WizardRun;
  // The run as it is now, for work that finishes after a render.
  current(): WizardRun;
  pending: string | null;
  failure: Failure | null;
  update(change: (run: WizardRun) => WizardRun): void;
  // Sends the call unless its answer is already kept; `current` says what
  // the call would be now, so an answer to an older input is dropped.
  call(call: StepCall, accept: (run: WizardRun, result: unknown) => WizardRun, current: (run: WizardRun) => StepCall, force?: boolean): Promise<void>;
  restart(): void;
}

export function useWizard(viewerId: string, tarvelId: string, service: SetupWizardService, storage: KeyValueStorage | null): WizardControls {
  const [run, setRun] = useState<WizardRun>(() => readRun(storage, viewerId, tarvelId) ?? newRun(viewerId, tarvelId, newRequestId()));
  const ref = useRef(run);
  const [pending, setPending] = useState<string | null>(null);
  const [failure, setFailure] = useState<Failure | null>(null);

  const update = useCallback(
    (change: (run: WizardRun) => WizardRun) => {
      const next = change(ref.current);
      // A failure belongs to the step it happened on.
      if (next.step !== ref.current.step) setFailure(null);
      ref.current = next;
      saveRun(storage, next);
      setRun(next);
    },
    [storage],
  );

  const call = useCallback(
    async (step: StepCall, accept: (run: WizardRun, result: unknown) => WizardRun, current: (run: WizardRun) => StepCall, force = false): Promise<void> => {
      const asked = ref.current;
      if (!force && !needsSending(asked, step)) return;
      setPending(step.key);
      setFailure(null);
      try {
        const result = await service.runStep(tarvelId, step.step, step.input);
        if (stillWanted(ref.current, asked.requestId, step, current(ref.current))) update((r) => accept(withBasis(r, step), result));
      } catch {
        if (stillWanted(ref.current, asked.requestId, step, current(ref.current))) {
          setFailure({ key: step.key, retry: () => void call(step, accept, current, true) });
        }
      } finally {
        setPending((p) => (p === step.key ? null : p));
      }
    },
    [service, tarvelId, update],
  );

  const restart = useCallback(() => {
    removeRun(storage, viewerId, tarvelId);
    setFailure(null);
    setPending(null);
    update(() => newRun(viewerId, tarvelId, newRequestId()));
  }, [storage, viewerId, tarvelId, update]);

  const current = useCallback(() => ref.current, []);
  return { run, current, pending, failure, update, call, restart };
}
