// A tarvel's webhooks: the list with each one's deliveries, secret hint and
// listeners, and the dialog that creates one or rotates its secret. The full
// secret lives in that dialog's state only and is gone once it closes.
import { useEffect, useState } from 'react';
import { formatDistanceStrict } from 'date-fns';
import { AlertDialog, Badge, Button, Dialog, FormField, Input, Spinner, toast } from '@ground/kit/index.ts';
import { useConnectionsService, type Webhook } from './service.ts';
import { useLoaded } from './use-loaded.ts';
import { curlCommand, listenersLine, rejectionLine, secretHintLine } from './webhook-text.ts';

const INTRO = 'URLs other systems post JSON to, like Zapier, a CI job, or Stripe. Each delivery can start an Agent or a Tool here.';
// How often the open dialog asks whether the first delivery came.
const DELIVERY_POLL_MS = 5_000;

export interface WebhooksSectionProps {
  tarvelId: string;
  canManage: boolean;
  // `?newIntegration=webhooks`: the create dialog opens at once.
  startNew?: boolean;
  now?: () => number;
}

type Shown = { mode: 'created' | 'rotated'; webhook: Webhook; secret: string };

const ago = (iso: string, now: number) => formatDistanceStrict(new Date(iso), new Date(now), { addSuffix: true, roundingMethod: 'floor' });

export function WebhooksSection({ tarvelId, canManage, startNew = false, now = Date.now }: WebhooksSectionProps) {
  const service = useConnectionsService();
  const list = useLoaded(tarvelId, () => service.webhooks(tarvelId));
  const [creating, setCreating] = useState(startNew && canManage);
  const [shown, setShown] = useState<Shown | null>(null);
  const [refusal, setRefusal] = useState<string | null>(null);

  const upsert = (webhook: Webhook) =>
    list.replace((rows) => (rows.some((r) => r.id === webhook.id) ? rows.map((r) => (r.id === webhook.id ? webhook : r)) : [...rows, webhook]));

  const startCreate = () => {
    if (!canManage) return setRefusal('Only a Tarvel admin can create a webhook.');
    setCreating(true);
  };

  return (
    <section className="connections-section" aria-labelledby="connections-webhooks-title">
      <div className="connections-section-head">
        <h3 id="connections-webhooks-title">Webhooks</h3>
        <Button size="sm" onClick={startCreate}>
          New webhook
        </Button>
      </div>
      <p className="hint">{INTRO}</p>
      {refusal ? <p role="alert">{refusal}</p> : null}
      {list.state.status === 'loading' ? <Spinner label="Loading webhooks" /> : null}
      {list.state.status === 'failed' ? (
        <p role="alert">
          Couldn’t load connections <Button variant="link" onClick={list.reload}>Try again</Button>
        </p>
      ) : null}
      {list.state.status === 'ready' && list.state.value.length === 0 ? <p className="hint">No webhooks yet.</p> : null}
      {list.state.status === 'ready' ? (
        <ul className="connections-rows" aria-label="Webhooks">
          {list.state.value.map((webhook) => (
            <WebhookRow
              key={webhook.id}
              webhook={webhook}
              canManage={canManage && webhook.viewerCanManage}
              now={now()}
              onChanged={upsert}
              onRotated={(webhook, secret) => {
                upsert(webhook);
                setShown({ mode: 'rotated', webhook, secret });
              }}
              onDeleted={() => list.replace((rows) => rows.filter((r) => r.id !== webhook.id))}
            />
          ))}
        </ul>
      ) : null}
      {creating ? (
        <CreateWebhookDialog
          tarvelId={tarvelId}
          onClose={() => setCreating(false)}
          onCreated={(webhook, secret) => {
            setCreating(false);
            upsert(webhook);
            setShown({ mode: 'created', webhook, secret });
          }}
        />
      ) : null}
      {shown ? (
        <SecretDialog
          shown={shown}
          onDelivered={upsert}
          onClose={() => {
            // The secret goes with the dialog; the list reads the webhook again.
            setShown(null);
            list.reload();
          }}
        />
      ) : null}
    </section>
  );
}

function CreateWebhookDialog({ tarvelId, onClose, onCreated }: { tarvelId: string; onClose(): void; onCreated(webhook: Webhook, secret: string): void }) {
  const service = useConnectionsService();
  const [name, setName] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const create = () => {
    const trimmed = name.trim();
    if (trimmed === '' || busy) return;
    setBusy(true);
    setError(null);
    service.createWebhook(tarvelId, trimmed).then(
      (made) => onCreated(made.webhook, made.secret),
      () => {
        setBusy(false);
        setError("Couldn't create the webhook");
      },
    );
  };
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onClose()}
      title="New webhook"
      description={INTRO}
      footer={
        <Button onClick={create} disabled={busy || name.trim() === ''}>
          Create
        </Button>
      }
    >
      <form
        onSubmit={(e) => {
          e.preventDefault();
          create();
        }}
      >
        <FormField label="Name" error={error}>
          {(ids) => <Input {...ids} value={name} placeholder="Zapier: new lead" autoFocus onChange={(e) => setName(e.target.value)} />}
        </FormField>
      </form>
    </Dialog>
  );
}

function copy(text: string, failure: string) {
  const done = navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('no clipboard'));
  done.then(
    () => toast.success('Copied'),
    () => toast.error(failure),
  );
}

function SecretDialog({ shown, onClose, onDelivered }: { shown: Shown; onClose(): void; onDelivered(webhook: Webhook): void }) {
  const service = useConnectionsService();
  const { webhook, secret, mode } = shown;
  const [delivered, setDelivered] = useState(Boolean(mode === 'created' && webhook.lastDeliveryAt));
  useEffect(() => {
    if (delivered) return;
    const timer = setInterval(() => {
      service.webhooks(webhook.tarvelId).then(
        (rows) => {
          const now = rows.find((r) => r.id === webhook.id);
          if (now?.lastDeliveryAt && now.lastDeliveryAt !== webhook.lastDeliveryAt) {
            setDelivered(true);
            onDelivered(now);
          }
        },
        () => undefined,
      );
    }, DELIVERY_POLL_MS);
    return () => clearInterval(timer);
  }, [delivered, service, webhook.id, webhook.tarvelId, webhook.lastDeliveryAt]);
  const command = curlCommand(webhook.deliveryUrl, secret);
  return (
    <Dialog
      open
      onOpenChange={(open) => !open && onClose()}
      title={webhook.name}
      className="connections-secret-dialog"
      footer={<Button onClick={onClose}>Done</Button>}
    >
      <p>
        Give the sending system this URL and secret, as the header <code>Authorization: Bearer</code>.
      </p>
      <dl className="connections-facts">
        <dt>URL</dt>
        <dd>
          <code data-slot="webhook-url">{webhook.deliveryUrl}</code>{' '}
          <Button size="xs" variant="outline" onClick={() => copy(webhook.deliveryUrl, "Couldn't copy the URL")}>
            Copy URL
          </Button>
        </dd>
        <dt>{(mode === 'rotated' ? 'The new secret' : "Your webhook's secret") + ', shown once'}</dt>
        <dd>
          <code data-slot="webhook-secret">{secret}</code>{' '}
          <Button size="xs" variant="outline" onClick={() => copy(secret, "Couldn't copy the secret")}>
            Copy secret
          </Button>
        </dd>
      </dl>
      {delivered ? (
        <p role="status">
          <strong>A delivery arrived</strong>. Make a Bot or Tool trigger listen to start work from it.
        </p>
      ) : (
        <p role="status">
          <strong>Waiting for the first delivery…</strong> Send one from the sending system, or try it with curl:
        </p>
      )}
      <pre data-slot="webhook-curl">{command}</pre>
    </Dialog>
  );
}

function WebhookRow({
  webhook,
  canManage,
  now,
  onChanged,
  onRotated,
  onDeleted,
}: {
  webhook: Webhook;
  canManage: boolean;
  now: number;
  onChanged(webhook: Webhook): void;
  onRotated(webhook: Webhook, secret: string): void;
  onDeleted(): void;
}) {
  const service = useConnectionsService();
  const [busy, setBusy] = useState(false);
  const [confirming, setConfirming] = useState(false);
  const paused = webhook.status === 'paused';
  const run = <T,>(work: () => Promise<T>, done: (value: T) => void, failure: string) => {
    setBusy(true);
    work().then(
      (value) => {
        setBusy(false);
        done(value);
      },
      () => {
        setBusy(false);
        toast.error(failure);
      },
    );
  };
  const rejection = rejectionLine(webhook);
  return (
    <li className="connections-row" data-webhook-id={webhook.id}>
      <div className="connections-row-main">
        <strong>{webhook.name}</strong> {paused ? <Badge variant="secondary">Paused</Badge> : null}
        <div className="hint">
          <code>{webhook.deliveryUrl}</code>
        </div>
        <div className="hint">
          <span data-slot="webhook-hint">{secretHintLine(webhook.secretHint)}</span>
          {' · '}
          <span>{webhook.lastDeliveryAt ? 'Last delivery ' + ago(webhook.lastDeliveryAt, now) : 'No deliveries yet'}</span>
          {' · '}
          <span>{listenersLine(webhook.listeners)}</span>
        </div>
        {rejection ? <p role="alert">{rejection}</p> : null}
      </div>
      {canManage ? (
        <div className="connections-row-actions">
          <Button size="sm" variant="outline" disabled={busy} onClick={() => run(() => service.rotateWebhook(webhook.id), (r) => onRotated(r.webhook, r.secret), "Couldn't rotate the secret")}>
            Rotate secret
          </Button>
          <Button
            size="sm"
            variant="outline"
            disabled={busy}
            onClick={() => run(() => service.setWebhookPaused(webhook.id, !paused), onChanged, paused ? "Couldn't resume the webhook" : "Couldn't pause the webhook")}
          >
            {paused ? 'Resume' : 'Pause'}
          </Button>
          <Button size="sm" variant="ghost" disabled={busy} onClick={() => setConfirming(true)}>
            Delete
          </Button>
          <AlertDialog
            open={confirming}
            onOpenChange={setConfirming}
            title={'Delete ' + webhook.name + '?'}
            description="Senders using it are refused. Its Bots and Tool triggers stay and say the webhook is gone."
            confirmLabel="Delete"
            destructive
            onConfirm={() => run(() => service.deleteWebhook(webhook.id), onDeleted, "Couldn't delete the webhook")}
          />
        </div>
      ) : null}
    </li>
  );
}
