// Packed only into the live-connection tests' build, beside the application's
// own boot: opens and ends store subscriptions on request and records the
// reset events, driven from the test through `window.__live`.
import { requestSubscription, type Disposable } from 'relay-runtime';
import SidebarSubscription from '../../src/data/data/__generated__/sidebarSyncAdapterNavigationChangedSubscription.graphql.ts';
import { getEnvironment } from '../../src/data/data/desktop.ts';
import { getSubscriptionConnectionId } from '../../src/data/data/subscription-client.ts';
import { desktopSessionManager, readAuthState } from '../../src/data/auth/index.ts';
import { getDesktopAccessToken } from '../../src/data/transport/index.ts';

const open = new Map<number, Disposable>();
let next = 1;
const resets: number[] = [];
const errors: string[] = [];

// By the event's own name, as the sync lanes hear it.
window.addEventListener('tarvels:desktop:subscription-client-reset', () => resets.push(Date.now()));

const live = {
  resets,
  errors,
  subscribe(userId: string): number {
    const id = next++;
    open.set(
      id,
      requestSubscription(getEnvironment(), {
        subscription: SidebarSubscription,
        variables: { userId },
        onError: (error) => errors.push(String(error)),
      }),
    );
    return id;
  },
  unsubscribe(id: number): void {
    open.get(id)?.dispose();
    open.delete(id);
  },
  connectionId: getSubscriptionConnectionId,
  token: () => getDesktopAccessToken(),
  // A sign-in finished in this window, over whatever credentials it had.
  async installSignIn(loginToken: string): Promise<string> {
    const { revision } = await readAuthState({ fresh: true });
    return (await desktopSessionManager.installLoginSession(loginToken, revision)).status;
  },
};

(window as unknown as { __live: typeof live }).__live = live;
