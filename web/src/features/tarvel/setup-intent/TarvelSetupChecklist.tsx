// "Steps only you can do": the checks of the tarvel's set-up the member (or
// a tarvel admin) does by hand while their AI sets the rest up.
import { useEffect, useState } from 'react';
import { Button } from '@ground/kit/index.ts';
import { useSetupIntentService, type SetupChecklist } from './services.ts';
import { checkMark } from './setup-state.ts';

export const CHECKLIST_TEXTS = {
  title: 'Steps only you can do',
  body: "Your AI may ask for these. Do them here, then tell it you're done.",
  complete: 'Every check this Tarvel needs is met.',
  waiting: 'Waiting for your AI',
  failed: (error: string) => 'Tarvel setup checklist failed to load (' + error + ')',
} as const;

export function TarvelSetupChecklist({ tarvelId }: { tarvelId: string }) {
  const service = useSetupIntentService();
  const [checklist, setChecklist] = useState<SetupChecklist | null | undefined>(undefined);
  const [error, setError] = useState<string | null>(null);
  const load = () =>
    service.loadChecklist(tarvelId).then(
      (value) => {
        setChecklist(value);
        setError(null);
      },
      (e: unknown) => setError(e instanceof Error && e.message ? e.message : 'unknown error'),
    );
  useEffect(() => void load(), [service, tarvelId]); // eslint-disable-line react-hooks/exhaustive-deps

  const progress = checklist?.templateProgress ?? null;
  return (
    <section className="setup-checklist" aria-label={CHECKLIST_TEXTS.title}>
      <h2>{CHECKLIST_TEXTS.title}</h2>
      <p>{CHECKLIST_TEXTS.body}</p>
      {error !== null ? (
        <div role="alert">
          <p>{CHECKLIST_TEXTS.failed(error)}</p>
          <Button variant="outline" size="sm" onClick={() => void load()}>
            Try again
          </Button>
        </div>
      ) : checklist === undefined ? null : checklist?.setupComplete || progress?.complete ? (
        <p role="status">{CHECKLIST_TEXTS.complete}</p>
      ) : !progress || progress.checks.length === 0 ? (
        <p role="status">{CHECKLIST_TEXTS.waiting}</p>
      ) : (
        <ul>
          {progress.checks.map((check) => (
            <li key={check.id} data-status={check.status}>
              <strong>{check.label}</strong>
              <span className="setup-checklist__mark">{checkMark(check.status)}</span>
              {check.howTo ? <p>{check.howTo}</p> : null}
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
