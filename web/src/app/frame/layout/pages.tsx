// The frame's own pages: the workspace index, which lands in a tarvel, and
// the tarvels directory.
import { useMemo, useState, type ReactNode } from 'react';
import { useNavigate } from 'react-router';
import type { DirectoryEntry } from '@features/tarvel/directory/index.ts';
import { JoinTarvelSheet, TarvelsPage } from '@features/tarvel/directory/index.ts';
import { landingCandidates, useLandingRedirect, LandingRedirect, type DirectoryStatus } from '@data/navigation/index.ts';
import { webAddress } from '@data/navigation/index.ts';
import { reduceNavigationRows } from '../sidebar/order.ts';
import { tarvelRouteName } from '../sidebar/groups.ts';
import { useFrameData } from './WorkspaceFrame.tsx';

function directoryStatus(directory: { entries: unknown[] | null; loading: boolean; error: string | null }): DirectoryStatus {
  if (directory.entries) return 'ready';
  if (directory.error) return 'failed';
  return directory.loading ? 'loading' : 'unknown';
}

// The workspace index: the last-opened tarvel, else the home or first one,
// from the lane's tarvels, else from the directory. While it cannot pick one
// it says why, above `fallback`. The calendar shortcuts land in the same
// tarvel, under `suffix`, keeping their query.
export function WorkspaceIndex({ fallback, suffix, keepQuery }: { fallback?: ReactNode; suffix?: string; keepQuery?: boolean }) {
  const { workspace, identity, snapshot, directory } = useFrameData();
  const laneTarvels = useMemo(
    () =>
      reduceNavigationRows(snapshot.navigationRows.map((item) => item.row))
        .filter((row) => row.kind === 'tarvel')
        .map((row) => ({ id: row.targetId, storedName: tarvelRouteName(row), canonicalName: row.title })),
    [snapshot.navigationRows],
  );
  const candidates = useMemo(
    () =>
      landingCandidates({
        routeWorkspace: workspace,
        laneWorkspace: identity?.workspace,
        laneTarvels,
        directory: (directory.entries ?? []).filter((e) => e.isMember && !e.archivedAt).map((e) => ({ id: e.id, routeName: e.routeName, name: e.name })),
      }),
    [workspace, identity?.workspace, laneTarvels, directory.entries],
  );
  const props = {
    workspace,
    candidates,
    suffix,
    keepQuery,
    directory: { status: directoryStatus(directory), error: directory.error, canRetry: true },
    onRetry: () => directory.refresh('tarvels-directory-retry'),
  };
  const state = useLandingRedirect(props);
  if (state.kind === 'redirect') return null;
  return (
    <>
      <LandingRedirect {...props} />
      {fallback}
    </>
  );
}

function entryPath(workspace: string, entry: DirectoryEntry): string {
  return '/' + workspace + '/tarvels/' + encodeURIComponent(entry.routeName || entry.name);
}

// "/<workspace>/tarvels": the directory, with the sheet to join one.
export function WorkspaceTarvels() {
  const { workspace, directory, writes } = useFrameData();
  const navigate = useNavigate();
  const [joining, setJoining] = useState(false);
  const open = (entry: DirectoryEntry) => navigate(entryPath(workspace, entry));
  const shareUrlOf = (entry: DirectoryEntry) => webAddress(entryPath(workspace, entry));
  const join = (entry: DirectoryEntry) => {
    writes.join(entry.id).then(
      (joined) => joined && navigate('/' + workspace + '/tarvels/' + encodeURIComponent(joined.name)),
      (error: unknown) => console.error('Failed to join tarvel', error),
    );
  };
  const common = {
    entries: directory.entries,
    loading: directory.loading,
    error: directory.error,
    onRetry: () => directory.refresh('tarvels-directory-retry'),
    onOpen: open,
    shareUrlOf,
  };
  return (
    <div data-slot="workspace-tarvels">
      <div className="frame-tarvels-actions">
        <button type="button" className="secondary" onClick={() => setJoining(true)}>
          Join existing tarvel
        </button>
      </div>
      <TarvelsPage {...common} onJoin={join} onReorder={writes.reorder} detail={null} onBack={() => navigate('/' + workspace + '/tarvels')} />
      <JoinTarvelSheet {...common} open={joining} onOpenChange={setJoining} />
    </div>
  );
}
