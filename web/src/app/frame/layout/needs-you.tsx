// The frame's needs-you context: mounted once around every page, fed with
// the tarvels in sidebar order, the activity lane's open requests and the
// window's record store; the bell, the Dock badge and pages read it.
import { useContext, useMemo, useSyncExternalStore, type ReactNode } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { useDesktopActivitySyncStore } from '@data/data/index.ts';
import type { ActivityFeedItem } from '@data/data/index.ts';
import { NeedsYouProvider as NeedsYouContextProvider, relayNeedsYouService, useNeedsYou, type AttentionSource, type RowTarvel } from '@features/ai/needs-you/index.ts';
import { isDesktop } from '@ground/platform/index.ts';
import { CodingFoldersProvider, type WorkspaceTarvel } from '@features/ai/coding-folders/index.ts';
import type { FrameIdentity } from '@workspace/frame/index.ts';
import type { TarvelGroup } from '../sidebar/groups.ts';

const NO_FEED: readonly ActivityFeedItem[] = [];
const noSubscription = () => () => {};

export function NeedsYouProvider({ identity, workspace, groups, children }: {
  identity: FrameIdentity | null;
  workspace: string;
  groups: readonly TarvelGroup[];
  children: ReactNode;
}) {
  const relay = useContext(ReactRelayContext);
  const environment = (relay?.environment ?? null) as Environment | null;
  const service = useMemo(() => (environment ? relayNeedsYouService(environment) : null), [environment]);
  // The lane runs in desktop windows only.
  const lane = useDesktopActivitySyncStore(isDesktop() ? identity?.userId : null);
  const feed = useSyncExternalStore(lane ? lane.subscribe : noSubscription, () => (lane ? lane.getFeed() : NO_FEED));
  const attention = useMemo<AttentionSource | null>(
    () => (lane ? { feed, markRead: (sourceId) => lane.markReadOptimistic(sourceId, 'cta') } : null),
    [lane, feed],
  );
  const tarvels = useMemo<RowTarvel[]>(() => groups.map((g) => ({ id: g.tarvel.tarvelId, name: g.tarvel.title, href: g.tarvel.href, color: g.tarvel.color })), [groups]);
  const pair = identity ? identity.accountId + ':' + identity.userId : null;
  // This window's coding-folders controller (none in a browser), beside
  // what needs the viewer: both read the workspace's tarvels.
  const folderTarvels = useMemo<WorkspaceTarvel[]>(
    () =>
      groups.map((g) => ({
        id: g.tarvel.tarvelId,
        name: g.tarvel.title,
        routeName: g.tarvel.routeName,
        color: g.tarvel.color ?? null,
        icon: null,
        isPrivate: g.tarvel.isPrivate,
      })),
    [groups],
  );
  return (
    <CodingFoldersProvider workspace={workspace} accountId={identity?.accountId ?? null} tarvels={folderTarvels}>
      <NeedsYouContextProvider pair={pair} workspace={workspace} tarvels={tarvels} attention={attention} service={service}>
        {children}
      </NeedsYouContextProvider>
    </CodingFoldersProvider>
  );
}

// The count behind the bell and the Dock badge; 0 until it is known.
export function useNeedsYouCount(): number {
  return useNeedsYou()?.count ?? 0;
}
