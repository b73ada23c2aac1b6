// The Members page's data: the settings query and the people lists, each list
// read page by page, all at once. Loads are numbered so that a refresh
// started later wins over an earlier one still on its way.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { requestSubscription, type Environment } from 'relay-runtime';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { membersOperationsEmailUsersPageQuery, membersOperationsSettingsWindowQuery, membersOperationsSlackUsersPageQuery, membersOperationsUsersPageQuery } from './membersOperations.ts';
import { slackUsersToLink, type SlackUserToLink } from './rules.ts';
import { teamUserUpdatedSubscription } from './teamUserUpdated.ts';
import type { membersOperationsSettingsWindowQuery as SettingsQuery, membersOperationsSettingsWindowQuery$data } from './__generated__/membersOperationsSettingsWindowQuery.graphql.ts';
import type { membersOperationsUsersPageQuery as UsersPage, membersOperationsUsersPageQuery$data } from './__generated__/membersOperationsUsersPageQuery.graphql.ts';
import type { membersOperationsEmailUsersPageQuery as EmailUsersPage, membersOperationsEmailUsersPageQuery$data } from './__generated__/membersOperationsEmailUsersPageQuery.graphql.ts';
import type { membersOperationsSlackUsersPageQuery as SlackUsersPage } from './__generated__/membersOperationsSlackUsersPageQuery.graphql.ts';
import type { teamUserUpdatedSubscription as UpdatedSubscription } from './__generated__/teamUserUpdatedSubscription.graphql.ts';

export type Member = membersOperationsUsersPageQuery$data['workspaceMembersPage']['nodes'][number];
export type Contact = membersOperationsEmailUsersPageQuery$data['workspaceEmailContactsPage']['nodes'][number];
export type Membership = NonNullable<membersOperationsSettingsWindowQuery$data['workspaceMembership']>;
export type Connection = NonNullable<NonNullable<membersOperationsSettingsWindowQuery$data['account']>['connections']>[number];

export interface MembersData {
  membership: Membership;
  connections: readonly Connection[];
  members: readonly Member[];
  contacts: readonly Contact[];
  slackUsers: readonly SlackUserToLink[];
}

export const PAGE_SIZE = 100;
export const MAX_PAGES = 100;

interface Page<T> {
  nodes: readonly T[];
  hasNextPage: boolean;
  endCursor: string | null | undefined;
}

export async function allPages<T>(read: (after: string | null) => Promise<Page<T>>): Promise<T[]> {
  const all: T[] = [];
  let after: string | null = null;
  for (let page = 0; page < MAX_PAGES; page++) {
    const answer = await read(after);
    all.push(...answer.nodes);
    if (!answer.hasNextPage || !answer.endCursor) break;
    after = answer.endCursor;
  }
  return all;
}

export async function loadMembers(environment: Environment, accountId: string): Promise<MembersData> {
  const [settings, members, contacts, slackEntries] = await Promise.all([
    fetchQueryAsync<SettingsQuery>(environment, membersOperationsSettingsWindowQuery, { accountId }),
    allPages(async (after) => (await fetchQueryAsync<UsersPage>(environment, membersOperationsUsersPageQuery, { accountId, first: PAGE_SIZE, after })).workspaceMembersPage),
    allPages(
      async (after) => (await fetchQueryAsync<EmailUsersPage>(environment, membersOperationsEmailUsersPageQuery, { accountId, first: PAGE_SIZE, after })).workspaceEmailContactsPage,
    ),
    allPages(
      async (after) => (await fetchQueryAsync<SlackUsersPage>(environment, membersOperationsSlackUsersPageQuery, { accountId, first: PAGE_SIZE, after })).workspaceSlackUsersPage,
    ),
  ]);
  if (!settings.workspaceMembership) throw new Error('Members could not be loaded.');
  return { membership: settings.workspaceMembership, connections: settings.account?.connections ?? [], members, contacts, slackUsers: slackUsersToLink(slackEntries) };
}

export interface MembersState {
  data: MembersData | null;
  // The first load failed and nothing is shown.
  failed: boolean;
  // A later read failed; what was shown stays.
  refreshFailed: boolean;
  refresh: () => void;
}

export function useMembersData(accountId: string): MembersState {
  const environment = useRelayEnvironment();
  const [state, setState] = useState<Omit<MembersState, 'refresh'>>({ data: null, failed: false, refreshFailed: false });
  const generation = useRef(0);

  const refresh = useCallback(() => {
    const mine = ++generation.current;
    loadMembers(environment, accountId).then(
      (data) => mine === generation.current && setState({ data, failed: false, refreshFailed: false }),
      () => mine === generation.current && setState((held) => (held.data ? { ...held, refreshFailed: true } : { data: null, failed: true, refreshFailed: false })),
    );
  }, [environment, accountId]);

  useEffect(() => {
    refresh();
    return () => {
      generation.current += 1;
    };
  }, [refresh]);

  useEffect(() => {
    const subscription = requestSubscription<UpdatedSubscription>(environment, {
      subscription: teamUserUpdatedSubscription,
      variables: { accountId },
      onNext: () => refresh(),
      onError: () => {},
    });
    return () => subscription.dispose();
  }, [environment, accountId, refresh]);

  return { ...state, refresh };
}
