// Moves the pane to build › setup by itself while set-up is due, once per
// tarvel in the page's life.
import { useEffect } from 'react';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { inProgress, isDue } from './flow.ts';
import { switchesToSetup } from './links.ts';
import { isSetAside, readRun, type KeyValueStorage } from './run.ts';

const switched = new Set<string>();

export interface SetupDueInput {
  storage: KeyValueStorage | null;
  // The address names a build location already.
  addressHasBuild: boolean;
  hasOpenSession: boolean;
  openedOnPurpose?: boolean;
  openSetup(): void;
}

export function useSetupDue({ storage, addressHasBuild, hasOpenSession, openedOnPurpose = false, openSetup }: SetupDueInput): void {
  const route = useTarvelRoute();
  const tarvelId = route.tarvel.id;
  useEffect(() => {
    const due = isDue({
      canConfigure: route.isAdmin && route.tarvel.archivedAt === null,
      followsOwner: false,
      hasOpenSession,
      openedOnPurpose,
      setAside: isSetAside(storage, tarvelId),
      runInProgress: inProgress(readRun(storage, route.userId, tarvelId)),
      hasPurpose: (route.tarvel.intentProfile ?? '').trim() !== '',
    });
    if (!switchesToSetup({ due, tarvelId, switched, addressHasBuild })) return;
    switched.add(tarvelId);
    openSetup();
  }, [tarvelId, route.isAdmin, route.userId, route.tarvel.intentProfile, route.tarvel.archivedAt, hasOpenSession, openedOnPurpose, addressHasBuild]);
}
