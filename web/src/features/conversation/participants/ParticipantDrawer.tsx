// The participant drawer, one per application: any screen opens it with a
// person's id, and it shows that person from the page's cache at once while
// the newest load of them runs.
import { createContext, useCallback, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from 'react';
import { ReactRelayContext } from 'react-relay';
import { BottomDrawer, cx, SMALL_SCREEN_QUERY, Spinner, useMediaQuery } from '@ground/kit/index.ts';
import { useMinuteClock } from './clock.ts';
import { EmailContactView, ExternalPersonView, SlackContactView } from './ContactViews.tsx';
import { DRAWER_DESCRIPTION, drawerTitleOf, participantCacheKey, participantKindOf, type ParticipantKind } from './kinds.ts';
import { createDrawerLoads, NULL_LOADERS, PAGE_PARTICIPANT_CACHE, type DrawerLoadState, type ParticipantCache } from './loads.ts';
import { deviceTimeZone } from './member-text.ts';
import { MemberView } from './MemberView.tsx';
import type { EmailContactRecord, ExternalPersonRecord, MemberRecord, ParticipantLoaders, SlackContactRecord } from './types.ts';
import { relayParticipantLoaders } from './UserDrawerContext.ts';
import './participants.css';

export interface ParticipantDrawerValue {
  openDrawer(id: string): void;
  closeDrawer(): void;
  currentParticipantId: string | null;
  isOpen: boolean;
  participantType: ParticipantKind | null;
}

const DrawerContext = createContext<ParticipantDrawerValue | null>(null);

// Null where no drawer is mounted: names then stay plain text.
export function useParticipantDrawer(): ParticipantDrawerValue | null {
  return useContext(DrawerContext);
}

export const ParticipantLoadersContext = createContext<ParticipantLoaders | null>(null);

// Outside a record store (a screen's own tests) the loaders answer null.
export function RelayParticipantLoaders({ children }: { children: ReactNode }) {
  const environment = useContext(ReactRelayContext)?.environment ?? null;
  const loaders = useMemo(() => (environment ? relayParticipantLoaders(environment) : null), [environment]);
  return <ParticipantLoadersContext.Provider value={loaders}>{children}</ParticipantLoadersContext.Provider>;
}

export interface ParticipantDrawerProviderProps {
  viewerId: string | null;
  workspace: string | null;
  // The viewer's own zone, for "(your …)"; the device's by default.
  viewerZone?: string | null;
  cache?: ParticipantCache;
  now?: () => number;
  children?: ReactNode;
}

interface Shown {
  open: boolean;
  id: string | null;
  kind: ParticipantKind | null;
  // Grows with every opening, so opening the same person again reloads them.
  opening: number;
}

type KeyedLoad = DrawerLoadState & { key: string | null };

export function ParticipantDrawerProvider({ viewerId, workspace, viewerZone, cache = PAGE_PARTICIPANT_CACHE, now = Date.now, children }: ParticipantDrawerProviderProps) {
  const given = useContext(ParticipantLoadersContext);
  const loaders = useRef(given ?? NULL_LOADERS);
  loaders.current = given ?? NULL_LOADERS;
  const loads = useMemo(() => createDrawerLoads(cache, () => loaders.current), [cache]);
  const [shown, setShown] = useState<Shown>({ open: false, id: null, kind: null, opening: 0 });
  const [load, setLoad] = useState<KeyedLoad>({ record: null, loading: false, error: null, key: null });

  const openDrawer = useCallback((id: string) => {
    const kind = participantKindOf(id);
    if (!kind) return;
    // Focus would otherwise stay on the name behind the drawer's backdrop.
    const focused = typeof document !== 'undefined' ? document.activeElement : null;
    if (focused instanceof HTMLElement) focused.blur();
    setShown((s) => ({ open: true, id, kind, opening: s.opening + 1 }));
  }, []);
  const closeDrawer = useCallback(() => setShown((s) => (s.open ? { ...s, open: false } : s)), []);

  const key = shown.id && shown.kind ? participantCacheKey(viewerId, shown.kind, shown.id) : null;
  useEffect(() => {
    if (!shown.open || !shown.id || !shown.kind || key === null) return;
    loads.start(viewerId, shown.kind, shown.id, (state) => setLoad({ ...state, key }));
    return () => loads.cancel();
  }, [loads, shown.open, shown.id, shown.kind, shown.opening, viewerId, key]);

  const value = useMemo<ParticipantDrawerValue>(
    () => ({ openDrawer, closeDrawer, currentParticipantId: shown.open ? shown.id : null, isOpen: shown.open, participantType: shown.open ? shown.kind : null }),
    [openDrawer, closeDrawer, shown.open, shown.id, shown.kind],
  );
  // Until the load of this person reports, what the cache holds of them.
  const current: DrawerLoadState = load.key === key ? load : { record: key ? (cache.get(key) ?? null) : null, loading: true, error: null };
  return (
    <DrawerContext.Provider value={value}>
      {children}
      <DrawerSheet shown={shown} load={current} viewerId={viewerId} viewerZone={viewerZone === undefined ? deviceTimeZone() : viewerZone} workspace={workspace} now={now} onClose={closeDrawer} />
    </DrawerContext.Provider>
  );
}

function DrawerSheet({ shown, load, viewerId, viewerZone, workspace, now, onClose }: {
  shown: Shown;
  load: DrawerLoadState;
  viewerId: string | null;
  viewerZone: string | null;
  workspace: string | null;
  now: () => number;
  onClose: () => void;
}) {
  const narrow = useMediaQuery(SMALL_SCREEN_QUERY);
  return (
    <BottomDrawer
      open={shown.open}
      onOpenChange={(open) => !open && onClose()}
      title={drawerTitleOf(shown.kind)}
      description={DRAWER_DESCRIPTION}
      hideHeading
      className={cx('participant-drawer', shown.kind === 'User' && 'participant-drawer-member')}
    >
      {shown.open && shown.id && shown.kind ? (
        <div className="participant-drawer-body" data-participant={shown.id} data-error={load.error ?? undefined} aria-busy={load.loading || undefined}>
          {load.loading && !load.record ? <Spinner label="Loading profile" /> : <DrawerView id={shown.id} kind={shown.kind} record={load.record} viewerId={viewerId} viewerZone={viewerZone} workspace={workspace} narrow={narrow} now={now} onClose={onClose} />}
        </div>
      ) : null}
    </BottomDrawer>
  );
}

function DrawerView({ id, kind, record, viewerId, viewerZone, workspace, narrow, now, onClose }: {
  id: string;
  kind: ParticipantKind;
  record: DrawerLoadState['record'];
  viewerId: string | null;
  viewerZone: string | null;
  workspace: string | null;
  narrow: boolean;
  now: () => number;
  onClose: () => void;
}) {
  const at = useMinuteClock(now);
  switch (kind) {
    case 'User':
      return <MemberView id={id} record={record as MemberRecord | null} viewerId={viewerId} viewerZone={viewerZone} workspace={workspace} narrow={narrow} now={at} onClose={onClose} />;
    case 'EmailUser':
      return <EmailContactView id={id} record={record as EmailContactRecord | null} />;
    case 'SlackUser':
      return <SlackContactView record={record as SlackContactRecord | null} />;
    case 'CanonicalActor':
      return <ExternalPersonView record={record as ExternalPersonRecord | null} />;
  }
}

// The drawer as the workspace mounts it: its people read through the
// window's record store.
export function WorkspaceParticipantDrawer({ viewerId, workspace, children }: { viewerId: string | null; workspace: string | null; children?: ReactNode }) {
  return (
    <RelayParticipantLoaders>
      <ParticipantDrawerProvider viewerId={viewerId} workspace={workspace}>
        {children}
      </ParticipantDrawerProvider>
    </RelayParticipantLoaders>
  );
}

// A person's name that opens the drawer when the workspace has one and the
// id names a participant; otherwise plain text.
export function ParticipantName({ id, children, className }: { id: string | null | undefined; children: ReactNode; className?: string }) {
  const drawer = useParticipantDrawer();
  if (!drawer || !id || !participantKindOf(id)) return <span className={className}>{children}</span>;
  return (
    <button type="button" className={cx('participant-name', className)} onClick={() => drawer.openDrawer(id)}>
      {children}
    </button>
  );
}
