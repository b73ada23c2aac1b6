// The workspace's attention counts and set-up signals behind the page list,
// read again whenever they may have moved: at open, when the window comes
// forward and after a page changed something.
import { useCallback, useContext, useEffect, useRef, useState } from 'react';
import { ReactRelayContext } from 'react-relay';
import { createOperationDescriptor, getRequest, graphql } from 'relay-runtime';
import type { settingsWindowDataQuery as SettingsWindowDataQueryType, settingsWindowDataQuery$data } from './__generated__/settingsWindowDataQuery.graphql.ts';
import { setupSignalsOf, type SettingsAttention, type SetupSignals } from '@workspace/settings-kit/index.ts';

export const settingsWindowDataQuery = graphql`
  query settingsWindowDataQuery($accountId: ID!) {
    accountSettingsAttention(accountId: $accountId) {
      pendingJoinRequests
      slack
      discord
      github
      google
      email
      secretsNeedingYou
      publicLinks
      tarvelEmailEnabled
    }
    account(id: $accountId) {
      id
      logoUrl
      slackConnections {
        id
      }
      connections {
        id
        providerType
        status
        backfillSettings {
          configuredAt
        }
      }
      usersConnection(first: 1) {
        totalCount
      }
    }
  }
`;

export interface SettingsWindowData {
  attention: SettingsAttention | null;
  signals: SetupSignals | null;
}

const NOTHING: SettingsWindowData = { attention: null, signals: null };

export function settingsWindowDataOf(data: settingsWindowDataQuery$data): SettingsWindowData {
  const account = data.account;
  return {
    attention: data.accountSettingsAttention ? { ...data.accountSettingsAttention } : null,
    signals: account
      ? setupSignalsOf({
          logoUrl: account.logoUrl ?? null,
          slackConnectionCount: account.slackConnections?.length ?? 0,
          connections: (account.connections ?? []).map((c) => ({
            providerType: c.providerType ?? null,
            status: c.status ?? null,
            backfillConfiguredAt: c.backfillSettings?.configuredAt == null ? null : String(c.backfillSettings.configuredAt),
          })),
          totalMembers: account.usersConnection?.totalCount ?? 0,
        })
      : null,
  };
}

// `loaded` turns true with the first answer (or the first failure), so that
// the landing page knows when to stop waiting; with nothing to ask (no
// account, or no record store around a bare test of the routes) at once.
export function useSettingsWindowData(accountId: string | null): SettingsWindowData & { loaded: boolean; refresh: () => void } {
  const environment = useContext(ReactRelayContext)?.environment ?? null;
  const [state, setState] = useState<{ data: SettingsWindowData; loaded: boolean; for: string | null }>({ data: NOTHING, loaded: false, for: accountId });
  const generation = useRef(0);

  const refresh = useCallback(() => {
    if (!accountId || !environment) return;
    const mine = ++generation.current;
    // Not through Relay's shared fetch, which joins a request already on its
    // way: that one may have left before the change this read is asked for.
    const operation = createOperationDescriptor(getRequest(settingsWindowDataQuery), { accountId }, { force: true });
    environment
      .execute({ operation })
      .toPromise()
      .then(
        () => {
          // A later fetch was started: its answer is the one that counts.
          if (mine !== generation.current) return;
          const data = environment.lookup(operation.fragment).data as SettingsWindowDataQueryType['response'] | null;
          if (!data) return;
          setState({ data: settingsWindowDataOf(data), loaded: true, for: accountId });
        },
        () => {
          if (mine !== generation.current) return;
          // The statuses stay as they were.
          setState((held) => (held.loaded && held.for === accountId ? held : { data: held.for === accountId ? held.data : NOTHING, loaded: true, for: accountId }));
        },
      );
  }, [environment, accountId]);

  useEffect(() => {
    refresh();
    window.addEventListener('focus', refresh);
    return () => {
      window.removeEventListener('focus', refresh);
      generation.current += 1;
    };
  }, [refresh]);

  const asking = accountId !== null && environment !== null;
  const current = !asking ? { data: NOTHING, loaded: true } : state.for === accountId ? state : { data: NOTHING, loaded: false };
  return { ...current.data, loaded: current.loaded, refresh };
}
