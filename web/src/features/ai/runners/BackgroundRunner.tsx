// "Keep this computer available when Tarvels is closed": the switch, what
// the runner's account means for runs started here, and its repairs.
import { Button, Switch, toast } from '@ground/kit/index.ts';
import { accountNotice, ActionError, BACKGROUND_TEXTS, terminalNotice, type BackgroundClient } from './background-client.ts';
import { useBackgroundRunner } from './hooks.ts';

function fail(error: unknown): void {
  if (error instanceof ActionError) toast.error(error.title, error.description && error.description !== error.title ? error.description : undefined);
  else toast.error(String(error));
}

export function BackgroundRunner({ client, memberId }: { client: BackgroundClient; memberId: string | null }) {
  const { status, error, pending } = useBackgroundRunner(client);
  const notice = accountNotice(status, memberId);
  const terminal = terminalNotice(status);
  const on = status?.wanted ?? false;
  return (
    <section data-slot="background-runner">
      <label>
        <Switch
          label={BACKGROUND_TEXTS.switchLabel}
          checked={on}
          disabled={pending !== null || !status || status.status === 'unsupported' || terminal !== null}
          onCheckedChange={(next) => void client.setEnabled(next).catch(fail)}
        />
        <span>{BACKGROUND_TEXTS.switchLabel}</span>
      </label>
      {pending ? <p role="status">{pending === 'on' ? BACKGROUND_TEXTS.turningOn : BACKGROUND_TEXTS.turningOff}</p> : null}
      {error ? <p role="alert">{error}</p> : null}
      {terminal ? <p>{terminal}</p> : null}
      {notice ? (
        <div data-slot="background-account">
          <strong>{notice.title}</strong>
          <p>{notice.body}</p>
          {notice.hint ? <p>{notice.hint}</p> : null}
          <Button onClick={() => void client.useDesktopAccount(memberId).catch(fail)}>Use the desktop account</Button>
        </div>
      ) : null}
      {status?.status === 'requires_approval' ? <Button onClick={() => void client.openLoginItems().catch(fail)}>Login Items</Button> : null}
      {status?.failed ? <Button onClick={() => void client.restart().catch(fail)}>Restart</Button> : null}
    </section>
  );
}
