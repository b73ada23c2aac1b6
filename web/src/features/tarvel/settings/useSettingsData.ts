// One section's copy of the tarvel's settings data, loaded for the slug the
// page shows and again on `reload`. A failed load is logged and leaves the
// section working with nothing, marked `failed`.
import { useCallback, useEffect, useState } from 'react';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { EMPTY_SETTINGS, useTarvelSettingsService, type TarvelSettingsData } from './service.ts';

export function useTarvelSettingsData(): { data: TarvelSettingsData | null; reload(): void } {
  const route = useTarvelRoute();
  const service = useTarvelSettingsService();
  const name = route.tarvel.routeName;
  const [state, setState] = useState<{ name: string; data: TarvelSettingsData } | null>(null);
  const [key, setKey] = useState(0);

  useEffect(() => {
    let live = true;
    service.loadSettings(name).then(
      (data) => live && setState({ name, data }),
      (error: unknown) => {
        console.error(`[tarvel] TarvelSettingsQuery failed for "${name}":`, error);
        if (live) setState({ name, data: EMPTY_SETTINGS });
      },
    );
    return () => {
      live = false;
    };
  }, [service, name, key]);

  const reload = useCallback(() => setKey((k) => k + 1), []);
  // What another tarvel's load left is never shown for this one.
  return { data: state?.name === name ? state.data : null, reload };
}
