// A page for the browser tests only: one outside service's screen of a
// tarvel (`?kind=slack|discord|google|github`, `&tarvel=`, `&admin=0` for a
// member who only looks), or a result page (`?route=slack-result|google-result|slack-setup`),
// against the stand-in named by `?api=`. Google's picker is a fake that
// answers what `?picker=` names.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter } from 'react-router';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelDiscordConnections } from '../../src/features/tarvel/connections/discord/index.ts';
import { TarvelGithubConnections } from '../../src/features/tarvel/connections/github/index.ts';
import { GoogleConnectionResultRoute, ServiceCallsProvider, TarvelGoogleConnections, type PickerHost, type ServiceCallsOptions } from '../../src/features/tarvel/connections/google/index.ts';
import { SlackConnectionResultRoute, SlackWorkspaceSetupRoute, TarvelSlackConnections } from '../../src/features/tarvel/connections/slack/index.ts';
import type { ConnectionKindProps } from '../../src/features/tarvel/connections/kind-props.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api: api + '/graphql', ws: api.replace(/^http/, 'ws') + '/graphql/ws' });
const NOW = Date.parse('2026-12-17T12:00:00Z');

const picked = params.get('picker');
const picker: PickerHost = {
  inApp: true,
  loadScript: async () => (picked === 'blocked' ? 'blocked' : 'loaded'),
  start: async () => 'started',
  open: async () => (picked === 'folder' ? { kind: 'picked', docs: [{ id: 'fld_1', mimeType: 'application/vnd.google-apps.folder' }] } : { kind: 'picked', docs: [{ id: '1launchBrief', name: 'Launch brief.pdf', mimeType: 'application/pdf' }] }),
};
const calls: ServiceCallsOptions = { apiBase: api, webOrigin: 'https://tarvels.test', token: async () => 'tok_page', now: () => NOW, picker: () => picker };

function Screen() {
  const props: ConnectionKindProps = {
    workspace: 'acme',
    tarvelId: params.get('tarvel') ?? 'tarvel_launch',
    tarvelLink: '/acme/tarvels/launch-plan',
    canManage: params.get('admin') !== '0',
    startNew: params.get('new') === '1',
  };
  switch (params.get('route') ?? params.get('kind')) {
    case 'slack':
      return <TarvelSlackConnections {...props} />;
    case 'discord':
      return <TarvelDiscordConnections {...props} />;
    case 'google':
      return <TarvelGoogleConnections {...props} />;
    case 'github':
      return <TarvelGithubConnections {...props} />;
    case 'slack-result':
      return <SlackConnectionResultRoute />;
    case 'slack-setup':
      return <SlackWorkspaceSetupRoute />;
    case 'google-result':
      return <GoogleConnectionResultRoute />;
    default:
      return null;
  }
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <ServiceCallsProvider options={calls}>
        <BrowserRouter>
          <Screen />
        </BrowserRouter>
      </ServiceCallsProvider>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
