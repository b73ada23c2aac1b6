// The activity lane for React views; the lane's module loads on first use,
// so the first frame never waits for it.
import { useEffect, useMemo, useState } from 'react';
import type { ActivityLaneStore } from './store.ts';

type LaneModule = typeof import('./desktop.ts');

let loaded: LaneModule | null = null;
let loading: Promise<LaneModule> | null = null;

function loadLaneModule(): Promise<LaneModule> {
  loading ??= import('./desktop.ts').then((module) => (loaded = module));
  return loading;
}

export function useDesktopActivitySyncStore(userId: string | null | undefined): ActivityLaneStore | null {
  const [module, setModule] = useState<LaneModule | null>(loaded);
  useEffect(() => {
    if (module || !userId) return;
    let live = true;
    loadLaneModule().then(
      (m) => live && setModule(m),
      (error: unknown) => console.warn('[activity-sync] the lane could not be loaded', error),
    );
    return () => {
      live = false;
    };
  }, [module, userId]);
  return useMemo(() => (module && userId ? module.getDesktopActivitySyncStore(userId) : null), [module, userId]);
}
