// A page for the browser tests only: the workspace commands host (search
// dialog, keys, menu bridge, "Mention to AI") over a record store that talks
// to the stand-in named by `?api=`; what it did is readable through
// `window.__search`. `?lane=partial` makes the sidebar lane incomplete.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { useMentionTarget, WorkspaceCommands } from '../../src/features/common/commands/index.ts';
import { AlertDialog, Button, Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { localSources, useRelaySearchFetchers, type LaneRow } from '../../src/features/common/search/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api });

const state = {
  navigations: [] as string[],
  commands: [] as string[],
  clipboard: [] as string[],
};

const at = '2026-01-01T00:00:00Z';
const tarvelRow = (id: string, title: string): LaneRow => ({ kind: 'tarvel', targetId: id, tarvelId: id, title, metadata: { tarvelName: title }, rankAt: at, deletedAt: null });
const rows: LaneRow[] = [
  tarvelRow('tarvel_launch', 'launch-plan'),
  tarvelRow('tarvel_redesign', 'redesign'),
  tarvelRow('tarvel_ux', 'ux-design'),
  tarvelRow('tarvel_design', 'design'),
  { kind: 'thread', targetId: 'tmsg_kick', tarvelId: 'tarvel_launch', title: 'Kickoff notes', metadata: {}, rankAt: at, deletedAt: null },
];
const local = localSources(rows);
const rail = local.tarvels.map((t) => ({ id: t.id, href: '/ws' + t.href, title: t.title }));

function MessageRow() {
  const pointer = useMentionTarget({ id: 'tmsg_kick', title: 'Kickoff actions' });
  return (
    <div id="message" {...pointer} style={{ padding: 40 }}>
      Kickoff message
    </div>
  );
}

function Host() {
  const fetchers = useRelaySearchFetchers();
  const [path, setPath] = useState('/ws/tarvels/launch-plan');
  const navigate = (to: string) => {
    state.navigations.push(to);
    setPath(to);
  };
  return (
    <WorkspaceCommands
      context={{ rail, activeTarvelId: 'tarvel_launch', activeTarvelHref: '/ws/tarvels/launch-plan', path, pageBar: [], workspaceRoot: '/ws' }}
      frame={{ newTarvel: () => void state.commands.push('new-tarvel'), joinTarvel: () => void state.commands.push('join-tarvel') }}
      navigate={navigate}
      tarvelTitles={rail.map((t) => t.title)}
      tarvelLabel="Launch plan"
      search={{
        accountId: 'acct_1',
        local,
        laneComplete: params.get('lane') !== 'partial',
        tarvel: { id: 'tarvel_launch', routeName: 'launch-plan', label: 'Launch plan', unreadCount: 2 },
        fetchers,
        onChoose: (href) => navigate('/ws' + href),
      }}
      workspaceKeys={{ openSettings: () => {}, back: () => {}, forward: () => {} }}
      mention={{
        tarvel: 'launch-plan',
        workspace: 'ws',
        location: path,
        origin: 'https://tarvels.app',
        clipboard: { writeText: async (text) => void state.clipboard.push(text) },
      }}
    >
      <MessageRow />
      <AlertDialog trigger={<Button id="confirm">Delete…</Button>} title="Delete this?" confirmLabel="Delete" onConfirm={() => {}} />
      <Toaster />
    </WorkspaceCommands>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <Host />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __search: typeof state }).__search = state;
document.title = 'ready';
