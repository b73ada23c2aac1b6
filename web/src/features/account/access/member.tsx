// The member's record as the access pages read it, following the window:
// read again when the window gains focus, when an AI connection changed and
// after every change a page made.
import { useCallback, useEffect, useState, useTransition, type ReactNode } from 'react';
import { useFragment, useLazyLoadQuery, useRelayEnvironment } from 'react-relay';
import { Link, useParams } from 'react-router';
import type { Environment } from 'relay-runtime';
import { useDesktopAuth } from '@data/session/index.ts';
import { useAiConnectionsUpdated } from '@workspace/settings-kit/index.ts';
import { commitMutationAsync, getDesktopAccessToken } from '@data/transport/index.ts';
import { decodeTokenClaims } from '@data/auth/index.ts';
import { SettingsAccessUserFragment } from './SettingsAccess.ts';
import { settingsPageQuery as pageQuery, type SettingsPageQuery as settingsPageQuery } from '@workspace/settings-kit/index.ts';
import type { SettingsAccess_user$data, SettingsAccess_user$key } from './__generated__/SettingsAccess_user.graphql.ts';
import type { GraphQLTaggedNode, MutationParameters } from 'relay-runtime';

export type AccessMember = SettingsAccess_user$data;

export function useAccessMember(fetchKey: string): { member: AccessMember | null; reload: () => void } {
  const { user } = useDesktopAuth();
  const [round, setRound] = useState(0);
  const [, startTransition] = useTransition();
  // The page keeps what it shows while the newer answer loads.
  const reload = useCallback(() => startTransition(() => setRound((n) => n + 1)), []);
  const data = useLazyLoadQuery<settingsPageQuery>(pageQuery, { userId: user?.id ?? '' }, { fetchKey: fetchKey + ':' + round, fetchPolicy: 'store-and-network' });
  const member = useFragment<SettingsAccess_user$key>(SettingsAccessUserFragment, data.user ?? null);
  useEffect(() => {
    window.addEventListener('focus', reload);
    return () => window.removeEventListener('focus', reload);
  }, [reload]);
  useAiConnectionsUpdated(reload);
  return { member: user ? (member ?? null) : null, reload };
}

export function useWorkspace(): string {
  const { workspace } = useParams();
  const auth = useDesktopAuth();
  return workspace ?? auth.workspace ?? '';
}

export function SettingsLink({ to, children }: { to: string; children: ReactNode }) {
  const workspace = useWorkspace();
  return <Link to={'/' + encodeURIComponent(workspace) + '/settings/' + to}>{children}</Link>;
}

// The desktop session this window signed in with, as its token names it.
export async function currentDesktopSessionId(): Promise<string | null> {
  const token = await getDesktopAccessToken().catch(() => null);
  const id = token ? decodeTokenClaims(token)?.desktopSessionId : undefined;
  return typeof id === 'string' && id !== '' ? id : null;
}

export function useCurrentDesktopSessionId(): string | null {
  const [id, setId] = useState<string | null>(null);
  useEffect(() => {
    let live = true;
    void currentDesktopSessionId().then((found) => {
      if (live) setId(found);
    });
    return () => {
      live = false;
    };
  }, []);
  return id;
}

export function useMutate(): <T extends MutationParameters>(mutation: GraphQLTaggedNode, variables: T['variables']) => Promise<T['response']> {
  const environment: Environment = useRelayEnvironment();
  return useCallback(<T extends MutationParameters>(mutation: GraphQLTaggedNode, variables: T['variables']) => commitMutationAsync<T>(environment, mutation, variables), [environment]);
}

export function UnableToLoad() {
  return <p role="alert">Unable to load user settings</p>;
}
