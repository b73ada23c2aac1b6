// React bindings of the runner clients: their state, read again on window
// focus and when the page becomes visible.
import { useEffect, useSyncExternalStore } from 'react';
import type { BackgroundClient, BackgroundClientState } from './background-client.ts';
import type { SetupClient, SetupClientState } from './setup-client.ts';

function useOnFocus(action: () => void): void {
  useEffect(() => {
    action();
    const onFocus = () => action();
    const onVisible = () => document.visibilityState === 'visible' && action();
    window.addEventListener('focus', onFocus);
    document.addEventListener('visibilitychange', onVisible);
    return () => {
      window.removeEventListener('focus', onFocus);
      document.removeEventListener('visibilitychange', onVisible);
    };
    // The client is fixed for the life of the page.
  }, []);
}

export function useSetupClient(client: SetupClient): SetupClientState {
  useOnFocus(() => void client.refresh());
  return useSyncExternalStore(client.subscribe, client.getState);
}

export function useBackgroundRunner(client: BackgroundClient): BackgroundClientState {
  useOnFocus(() => void client.read());
  return useSyncExternalStore(client.subscribe, client.getState);
}
