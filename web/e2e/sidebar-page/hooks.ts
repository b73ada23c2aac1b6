// Packed only into the sidebar-lane tests' build, beside the application's
// own boot: gives the test a window's sidebar proxy and records the host's
// messages this window receives, through `window.__sidebar`.
import { syncHostClient } from '../../src/data/boot/sync-host-channel.ts';
import { getSidebarLane, type SidebarLaneProxy, type SidebarMessage } from '../../src/data/data/sidebar-lane/index.ts';

const messages: SidebarMessage[] = [];
syncHostClient<unknown, SidebarMessage>().onMessage((m) => messages.push(m));

let lane: SidebarLaneProxy | undefined;
const releases: (() => void)[] = [];

const sidebar = {
  messages,
  open(accountId: string, userId: string) {
    lane = getSidebarLane(accountId, userId);
    return true;
  },
  keys: () => lane?.getRows().map((r) => r.key) ?? [],
  title: (targetId: string) => lane?.getRow({ kind: 'thread', targetId })?.title ?? null,
  epoch: () => lane?.epoch ?? null,
  status: () => lane?.getStatus() ?? null,
  history: (tarvelId: string) => lane?.getHistory({ kind: 'tarvel', tarvelId }).rows.map((r) => r.key) ?? [],
  async retain(targetId: string, alsoRetained: string) {
    releases.push(lane!.retainTarget({ kind: 'thread', targetId }));
    await lane!.setRetainedTargets([{ kind: 'thread', targetId: alsoRetained }]);
    return true;
  },
};

(window as unknown as { __sidebar: typeof sidebar }).__sidebar = sidebar;
