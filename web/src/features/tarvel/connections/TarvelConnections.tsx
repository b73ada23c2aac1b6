// A tarvel's connections: a row of its kinds, the overview with its data
// adapters and their secrets on the default page, and each kind's own
// screen. Members who cannot configure see what is connected and whom to ask.
import { useEffect, useMemo, useState, type ReactNode } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Button, Dialog, Spinner } from '@ground/kit/index.ts';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { tarvelPath, withBuildLocation } from '@workspace/tarvel/index.ts';
import { TarvelDiscordConnections } from './discord/index.ts';
import { EmailSection } from './EmailSection.tsx';
import { TarvelGithubConnections } from './github/index.ts';
import { TarvelGoogleConnections } from './google/index.ts';
import type { ConnectionKindProps } from './kind-props.ts';
import { CONNECTION_KINDS, detailOfKind, KIND_LABELS, kindOfDetail, type ConnectionKind } from './kinds.ts';
import { integrationOptions, missingOptionText } from './new-options.ts';
import { adapterLine, adaptersStatus, connectionsStatus, emailStatus, googleStatus, ofService, secretsStatus, slackStatus } from './overview-status.ts';
import { SecretsSection } from './SecretsSection.tsx';
import { useConnectionsService, type AdapterSummary, type EmailIntegrations, type SecretSlot, type SharedObject, type Webhook } from './service.ts';
import { TarvelSlackConnections } from './slack/index.ts';
import { useLoaded } from './use-loaded.ts';
import { ADMINS_CONNECT, ADMINS_CONNECT_TAIL, askAdminsText, VIEW_ONLY } from './view-only.ts';
import { WebhooksSection } from './WebhooksSection.tsx';
import './connections.css';

export interface TarvelConnectionsProps {
  // The build pane's detail ("functions", "functions.slack", …).
  detail: string | null;
  // Shows another kind: the build pane's detail for it.
  onOpenDetail(detail: string): void;
  // This computer's folders and repositories, on the default page.
  folders?: ReactNode;
}

const KIND_SCREENS: Partial<Record<ConnectionKind, (props: ConnectionKindProps) => ReactNode>> = {
  slack: TarvelSlackConnections,
  discord: TarvelDiscordConnections,
  google: TarvelGoogleConnections,
  github: TarvelGithubConnections,
};

export function TarvelConnections({ detail, onOpenDetail, folders }: TarvelConnectionsProps) {
  const onOpenKind = (next: ConnectionKind) => onOpenDetail(detailOfKind(next));
  const route = useTarvelRoute();
  const location = useLocation();
  const navigate = useNavigate();
  const kind = kindOfDetail(detail);
  const requested = new URLSearchParams(location.search).get('newIntegration');
  const startNew = requested === kind;
  const [choosing, setChoosing] = useState(false);
  const canManage = route.isAdmin;
  const tarvelId = route.tarvel.id;

  const open = (next: ConnectionKind) => {
    // The AI connections are the member's own, in their settings.
    if (next === 'agents') return navigate('/' + route.workspace + '/settings/agents');
    onOpenKind(next);
  };

  const props: ConnectionKindProps = {
    workspace: route.workspace,
    tarvelId,
    tarvelLink: tarvelPath(route.workspace, route.tarvel.routeName),
    canManage,
    startNew,
  };
  const Screen = KIND_SCREENS[kind];
  const missing = missingOptionText(requested);

  return (
    <div className="tarvel-connections" data-kind={kind}>
      <div className="tarvel-connections-head">
        <h2>Connections</h2>
        <Button size="sm" onClick={() => setChoosing(true)}>
          New
        </Button>
      </div>
      <nav aria-label="Connection kinds" className="tarvel-connections-kinds">
        {CONNECTION_KINDS.map((k) => (
          <Button key={k} size="sm" variant={k === kind ? 'secondary' : 'ghost'} aria-current={k === kind ? 'page' : undefined} onClick={() => open(k)}>
            {KIND_LABELS[k]}
          </Button>
        ))}
      </nav>
      {canManage ? null : <ViewOnly tarvelId={tarvelId} />}
      {missing ? <p role="alert">{missing}</p> : null}
      {kind === 'webhooks' ? <WebhooksSection tarvelId={tarvelId} canManage={canManage} startNew={startNew} /> : null}
      {kind === 'email' ? <EmailSection tarvelId={tarvelId} canManage={canManage} startNew={startNew && canManage} /> : null}
      {kind === 'data-adapters' || kind === 'agents' ? (
        <>
          <Overview tarvelId={tarvelId} canManage={canManage} onOpenKind={open} />
          {folders ? (
            <section className="connections-section" aria-labelledby="connections-folders-title">
              <h3 id="connections-folders-title">Repos & Folders</h3>
              {folders}
            </section>
          ) : null}
        </>
      ) : null}
      {Screen ? <Screen {...props} /> : null}
      {choosing ? (
        <NewIntegrationDialog
          canManage={canManage}
          onClose={() => setChoosing(false)}
          onChoose={(chosen) => {
            setChoosing(false);
            const query = new URLSearchParams(location.search);
            query.set('newIntegration', chosen);
            navigate(withBuildLocation({ ...location, search: '?' + query.toString() }, { tab: 'build', sub: 'automation', detail: detailOfKind(chosen) }));
          }}
        />
      ) : null}
    </div>
  );
}

function ViewOnly({ tarvelId }: { tarvelId: string }) {
  const service = useConnectionsService();
  const [admins, setAdmins] = useState<string[] | null>(null);
  useEffect(() => {
    let live = true;
    service.adminNames(tarvelId).then(
      (names) => live && setAdmins(names),
      () => live && setAdmins([]),
    );
    return () => {
      live = false;
    };
  }, [service, tarvelId]);
  return (
    <div className="tarvel-connections-view-only" role="note">
      <strong>{VIEW_ONLY}</strong> {admins === null ? null : <span>{askAdminsText(admins)}</span>}
      <p className="hint">
        {ADMINS_CONNECT}
        {ADMINS_CONNECT_TAIL}
      </p>
    </div>
  );
}

function NewIntegrationDialog({ canManage, onClose, onChoose }: { canManage: boolean; onClose(): void; onChoose(kind: ConnectionKind): void }) {
  const options = useMemo(() => integrationOptions(null), []);
  return (
    <Dialog open onOpenChange={(o) => !o && onClose()} title="New" description="Every way to bring information in or send it out.">
      {canManage ? (
        <ul className="connections-options">
          {options.map((option) => (
            <li key={option.key}>
              <Button variant="outline" onClick={() => onChoose(option.kind)}>
                <span>{option.title}</span>
                <span className="hint">{option.detail}</span>
              </Button>
            </li>
          ))}
        </ul>
      ) : (
        <p role="alert">Only a Tarvel admin can add this integration.</p>
      )}
    </Dialog>
  );
}

interface OverviewData {
  shared: readonly SharedObject[];
  email: EmailIntegrations;
  adapters: readonly AdapterSummary[];
  secrets: readonly SecretSlot[];
  webhooks: readonly Webhook[];
}

function Overview({ tarvelId, canManage, onOpenKind }: { tarvelId: string; canManage: boolean; onOpenKind(kind: ConnectionKind): void }) {
  const service = useConnectionsService();
  const route = useTarvelRoute();
  const data = useLoaded<OverviewData>(tarvelId, async () => {
    const [shared, email, adapters, secrets, webhooks] = await Promise.all([
      service.sharedObjects(tarvelId),
      service.emailIntegrations(tarvelId),
      service.adapters(tarvelId),
      service.secrets(tarvelId),
      service.webhooks(tarvelId),
    ]);
    return { shared, email, adapters, secrets, webhooks };
  });
  const { reload } = data;
  useEffect(() => service.watch(tarvelId, reload), [service, tarvelId, reload]);
  useEffect(() => {
    if (data.state.status === 'failed') console.error('Tarvel settings connections failed to load on desktop (' + data.state.error + ')');
  }, [data.state]);
  if (data.state.status === 'loading') return <Spinner label="Loading connections" />;
  if (data.state.status === 'failed') {
    return (
      <div role="alert" className="tarvel-connections-failed">
        <strong>Couldn’t load connections</strong>
        <p>Nothing has been changed.</p>
        <Button variant="outline" onClick={data.reload}>
          Try again
        </Button>
      </div>
    );
  }
  const { shared, email, adapters, secrets, webhooks } = data.state.value;
  const nothing = shared.length === 0 && email.addresses.length === 0 && adapters.length === 0 && webhooks.length === 0;
  const lines: [ConnectionKind, string][] = [
    ['email', emailStatus(email.addresses)],
    ['slack', slackStatus({ workspaceConnected: true, objects: ofService(shared, 'slack') })],
    ['discord', connectionsStatus({ objects: ofService(shared, 'discord'), viewerId: route.userId })],
    ['google', googleStatus([...ofService(shared, 'google'), ...ofService(shared, 'gmail')])],
    ['webhooks', webhooks.length === 0 ? 'Not connected' : webhooks.length + ' connected'],
  ];
  const draftRevisions = Object.fromEntries(adapters.map((a) => [a.id, a.draftRevision ?? null]));
  return (
    <div className="tarvel-connections-overview">
      {nothing ? <p className="hint">Nothing is connected yet. New shows every way to bring information in or send it out.</p> : null}
      <ul className="connections-status" aria-label="Connections overview">
        {lines.map(([k, line]) => (
          <li key={k}>
            <Button variant="link" onClick={() => onOpenKind(k)}>
              {KIND_LABELS[k]}
            </Button>{' '}
            <span data-slot="status-line">{line}</span>
          </li>
        ))}
        <li>
          <span>Data adapters</span> <span data-slot="status-line">{adaptersStatus(adapters)}</span>
        </li>
        <li>
          <span>Secrets</span> <span data-slot="status-line">{secretsStatus(secrets)}</span>
        </li>
      </ul>
      {adapters.length > 0 ? (
        <section className="connections-section" aria-labelledby="connections-adapters-title">
          <h3 id="connections-adapters-title">Data adapters</h3>
          <ul className="connections-rows" aria-label="Data adapters">
            {adapters.map((adapter) => (
              <li key={adapter.id} className="connections-row">
                <strong>{adapter.title}</strong>
                {adapter.disabled ? <span className="hint"> (turned off)</span> : null}
                <div className="hint">{adapterLine(adapter)}</div>
              </li>
            ))}
          </ul>
        </section>
      ) : null}
      <SecretsSection tarvelId={tarvelId} canManage={canManage} draftRevisions={draftRevisions} />
    </div>
  );
}
