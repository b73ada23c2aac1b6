// A page for the browser tests only: the tarvel switcher and a sidebar whose
// items can be dragged onto tarvels, talking to the stand-in service named
// by the `api` query parameter, under the application's policy.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { layoutTitlebarReorderTarvelMutation } from '../../src/features/tarvel/directory/layoutTitlebar.ts';
import { TarvelSwitcher, type SwitcherTarvel } from '../../src/app/frame/topbar/index.ts';
import { TarvelItemDragProvider, useTarvelDropZone, useTarvelItemDragSource, type TarvelItem } from '../../src/workspace/item-moves/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { commitMutationAsync } from '../../src/data/transport/mutation.ts';
import { standinEnvironment } from '../standin-relay.ts';

const api = new URLSearchParams(location.search).get('api') ?? '';
const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const environment = standinEnvironment({ api: api + '/graphql' });

const tarvels: SwitcherTarvel[] = ['alpha', 'beta', 'gamma', 'delta'].map((name) => ({
  tarvelId: `tarvel_${name}`, title: name, href: `/acme/tarvels/${name}`, color: 'denim',
}));
const items: TarvelItem[] = [
  { kind: 'thread', id: 'thr_plans', tarvelId: 'tarvel_alpha', title: 'Launch plans' },
  { kind: 'artifact', id: 'doc_notes', artifactType: 'document', tarvelId: 'tarvel_alpha', title: 'Notes' },
];
const opened: string[] = [];

function SidebarItem({ item }: { item: TarvelItem }) {
  const drag = useTarvelItemDragSource(item);
  return (
    <li data-item-id={item.id} {...drag} style={{ padding: 8, userSelect: 'none' }}>
      {item.title}
    </li>
  );
}

function SidebarTarvel({ tarvel }: { tarvel: SwitcherTarvel }) {
  const zone = useTarvelDropZone(tarvel.tarvelId);
  return (
    <li ref={zone.ref} data-zone-tarvel-id={tarvel.tarvelId} data-over={zone.isOver || undefined} style={{ padding: 12 }}>
      {tarvel.title}
    </li>
  );
}

function Page() {
  return (
    <TooltipProvider>
      <TarvelItemDragProvider>
        <header style={{ padding: 8 }}>
          <TarvelSwitcher
            tarvels={tarvels}
            currentTarvelId="tarvel_beta"
            onOpen={(t) => opened.push(t.tarvelId)}
            onReorder={async (tarvelId, afterTarvelId, beforeTarvelId) => {
              await commitMutationAsync(environment, layoutTitlebarReorderTarvelMutation, { tarvelId, afterTarvelId, beforeTarvelId });
            }}
          />
        </header>
        <nav style={{ display: 'flex', gap: 48, marginTop: 200 }}>
          <ul id="sidebar-items">{items.map((item) => <SidebarItem key={item.id} item={item} />)}</ul>
          <ul id="sidebar-tarvels">{tarvels.map((t) => <SidebarTarvel key={t.tarvelId} tarvel={t} />)}</ul>
        </nav>
      </TarvelItemDragProvider>
      <Toaster />
    </TooltipProvider>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <Page />
  </RelayEnvironmentProvider>,
);
(window as unknown as { __topbar: unknown }).__topbar = { violations, opened };
document.title = 'ready';
