import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Environment, Network, RecordSource, Store } from 'relay-runtime';
import { afterEach, describe, expect, it } from 'vitest';
import { useSettingsWindowData, type SettingsWindowData } from './window-data.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const answer = (pendingJoinRequests: number) => ({
  data: {
    accountSettingsAttention: { pendingJoinRequests, slack: 0, discord: 0, github: 0, google: 0, email: 0, secretsNeedingYou: 0, publicLinks: 0, tarvelEmailEnabled: true },
    account: { id: 'acct_alpha', logoUrl: null, slackConnections: [], connections: [], usersConnection: { totalCount: 3 } },
  },
});

// Each request waits until the test settles it, in any order.
function heldNetwork() {
  const pending: { resolve: (value: unknown) => void; reject: (error: unknown) => void }[] = [];
  const network = Network.create(() => new Promise((resolve, reject) => pending.push({ resolve, reject })) as never);
  return { environment: new Environment({ network, store: new Store(new RecordSource()) }), pending };
}

const unmounts: (() => void)[] = [];
afterEach(() => {
  for (const unmount of unmounts.splice(0)) act(unmount);
});

function mount(environment: Environment | null, accountId: string | null) {
  const seen: { data: SettingsWindowData & { loaded: boolean; refresh: () => void } } = { data: null as never };
  function Probe() {
    seen.data = useSettingsWindowData(accountId);
    return null;
  }
  const root = createRoot(document.createElement('div'));
  act(() => root.render(environment ? <RelayEnvironmentProvider environment={environment}><Probe /></RelayEnvironmentProvider> : <Probe />));
  unmounts.push(() => root.unmount());
  return seen;
}

const settle = () => act(async () => {});

describe('the page list data', () => {
  it('keeps only the newest answer when two reads overlap, and the old values through a failure', async () => {
    const { environment, pending } = heldNetwork();
    const seen = mount(environment, 'acct_alpha');
    expect(seen.data.loaded).toBe(false);
    act(() => window.dispatchEvent(new Event('focus')));
    expect(pending.length).toBe(2);
    pending[1].resolve(answer(3));
    await settle();
    expect(seen.data.attention?.pendingJoinRequests).toBe(3);
    expect(seen.data.signals?.totalMembers).toBe(3);
    // The first read's late answer is older than what is shown.
    pending[0].resolve(answer(1));
    await settle();
    expect(seen.data.attention?.pendingJoinRequests).toBe(3);
    act(() => seen.data.refresh());
    pending[2].reject(new TypeError('Failed to fetch'));
    await settle();
    expect(seen.data).toMatchObject({ loaded: true, attention: { pendingJoinRequests: 3 } });
  });

  it('a first read that fails still ends the wait, with nothing known', async () => {
    const { environment, pending } = heldNetwork();
    const seen = mount(environment, 'acct_alpha');
    pending[0].reject(new TypeError('Failed to fetch'));
    await settle();
    expect(seen.data).toMatchObject({ loaded: true, attention: null, signals: null });
  });

  it.each([
    ['no account (a member)', true, null],
    ['no record store', false, 'acct_alpha'],
  ])('with %s nothing is asked and nothing is waited for', (_what, withStore, accountId) => {
    const { environment, pending } = heldNetwork();
    const seen = mount(withStore ? environment : null, accountId);
    act(() => window.dispatchEvent(new Event('focus')));
    expect(pending.length).toBe(0);
    expect(seen.data).toMatchObject({ loaded: true, attention: null });
  });
});
