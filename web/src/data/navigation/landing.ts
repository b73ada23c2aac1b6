// Which tarvel the workspace index (and the calendar shortcuts) lands in:
// the tarvel last opened, else the workspace's home tarvel, else the first
// one the user has.
import { readLastOpened, type LastOpenedEntry } from './last-opened.ts';

export interface LandingCandidate {
  id: string;
  // The name the tarvel's routes use.
  name: string;
}

export interface LaneTarvel {
  id: string;
  storedName?: string | null;
  canonicalName: string;
}

export interface DirectoryTarvel {
  id: string;
  routeName?: string | null;
  name: string;
}

// The signed-in account's tarvels from the sidebar lane when the lane is
// of the route's workspace; without any, the layout's tarvel directory.
export function landingCandidates(input: {
  routeWorkspace: string;
  laneWorkspace: string | null | undefined;
  laneTarvels: readonly LaneTarvel[];
  directory: readonly DirectoryTarvel[];
}): LandingCandidate[] {
  const fromLane =
    input.laneWorkspace === input.routeWorkspace
      ? input.laneTarvels.map((t) => ({ id: t.id, name: t.storedName || t.canonicalName }))
      : [];
  if (fromLane.length > 0) return fromLane;
  return input.directory.map((t) => ({ id: t.id, name: t.routeName || t.name }));
}

// `homeTarvelId` is undefined while the workspace's home tarvel is not known.
export function pickLandingTarvel(
  candidates: readonly LandingCandidate[],
  lastOpened: readonly LastOpenedEntry[],
  homeTarvelId: string | null | undefined,
): LandingCandidate | null {
  for (const entry of lastOpened) {
    const hit = candidates.find((c) => c.id === entry.tarvelId);
    if (hit) return hit;
  }
  if (homeTarvelId) {
    const home = candidates.find((c) => c.id === homeTarvelId);
    if (home) return home;
  }
  return candidates[0] ?? null;
}

export type DirectoryStatus = 'unknown' | 'loading' | 'ready' | 'failed';

export type LandingState =
  | { kind: 'redirect'; to: string }
  | { kind: 'loading'; label: string }
  | { kind: 'unavailable'; title: string; message: string; canRetry: boolean };

export const LANDING_LOADING_LABEL = 'Loading your Tarvel';
export const LANDING_UNAVAILABLE_TITLE = 'Tarvel unavailable';
export const LANDING_UNAVAILABLE_MESSAGE = 'Your Tarvel is unavailable.';

export interface LandingInput {
  workspace: string;
  candidates: readonly LandingCandidate[];
  lastOpened: readonly LastOpenedEntry[];
  homeTarvelId?: string | null;
  directory: { status: DirectoryStatus; error?: string | null; canRetry?: boolean };
  // Appended to the tarvel's route: "/types/calendar_event", "/events/new".
  suffix?: string;
  // The current query, kept when given.
  keepQuery?: string | null;
}

export function landingState(input: LandingInput): LandingState {
  const pick = pickLandingTarvel(input.candidates, input.lastOpened, input.homeTarvelId);
  if (pick) {
    return {
      kind: 'redirect',
      to: '/' + input.workspace + '/tarvels/' + encodeURIComponent(pick.name) + (input.suffix ?? '') + (input.keepQuery ?? ''),
    };
  }
  const { status, error, canRetry } = input.directory;
  if (status === 'loading' || status === 'unknown') return { kind: 'loading', label: LANDING_LOADING_LABEL };
  return { kind: 'unavailable', title: LANDING_UNAVAILABLE_TITLE, message: error || LANDING_UNAVAILABLE_MESSAGE, canRetry: !!canRetry };
}

export function currentLastOpened(): LastOpenedEntry[] {
  return readLastOpened();
}
