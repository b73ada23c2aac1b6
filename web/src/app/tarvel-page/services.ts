// The service calls of a tarvel's page, behind one interface so the page can
// be shown over a fake in tests.
import {
  createOperationDescriptor,
  fetchQuery,
  getRequest,
  requestSubscription,
  type Environment,
} from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import type { OverlayRecord, TarvelMetaRecord } from '@workspace/tarvel/index.ts';
import { tarvelSlugDataOperationsTarvelMetaQuery } from './tarvelSlugDataOperations.ts';
import {
  tarvelSlugMutationOperationsJoinTarvelMutation,
  tarvelSlugMutationOperationsTarvelOverlayChangedSubscription,
  tarvelSlugMutationOperationsUnarchiveTarvelMutation,
} from './tarvelSlugMutationOperations.ts';
import { useTarvelAccessRevokedDesktopSubscription } from './useTarvelAccessRevokedDesktop.ts';

export interface AccessRevokedEvent {
  tarvelId: string;
  accountId: string;
  userIds: readonly string[] | null;
}

export interface JoinAnswer {
  isMember: boolean | null;
  viewerRole: string | null;
  memberCount: number | null;
}

export interface MetaSink {
  // Null: no tarvel of that name.
  next(meta: TarvelMetaRecord | null): void;
  error(error: unknown): void;
}

export interface TarvelPageServices {
  // What the store holds first (when it holds it), then the network's answer.
  loadMeta(name: string, sink: MetaSink): () => void;
  unarchive(tarvelId: string): Promise<void>;
  join(tarvelId: string): Promise<JoinAnswer | null>;
  onAccessRevoked(accountId: string, next: (event: AccessRevokedEvent) => void): () => void;
  onOverlayChanged(accountId: string, tarvelId: string, next: (overlay: OverlayRecord) => void): () => void;
}

const plain = <T,>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

export function relayTarvelPageServices(environment: () => Environment): TarvelPageServices {
  // Whatever the store holds about the tarvel is stale once it is unarchived.
  const afterArchive = (env: Environment, tarvelId: string) => env.commitUpdate((store) => store.get(tarvelId)?.invalidateRecord());
  return {
    loadMeta(name, sink) {
      const env = environment();
      const variables = { name };
      const operation = createOperationDescriptor(getRequest(tarvelSlugDataOperationsTarvelMetaQuery), variables);
      const retained = env.retain(operation);
      if (env.check(operation).status === 'available') {
        const stored = env.lookup(operation.fragment).data as { tarvelByName?: TarvelMetaRecord | null } | null;
        if (stored?.tarvelByName) sink.next(plain(stored.tarvelByName));
      }
      const subscription = fetchQuery(env, tarvelSlugDataOperationsTarvelMetaQuery, variables, { fetchPolicy: 'network-only' }).subscribe({
        next: (data) => sink.next(plain((data as { tarvelByName?: TarvelMetaRecord | null }).tarvelByName ?? null)),
        error: (error: unknown) => sink.error(error),
      });
      return () => {
        subscription.unsubscribe();
        retained.dispose();
      };
    },
    async unarchive(tarvelId) {
      const env = environment();
      const answer = (await commitMutationAsync(env, tarvelSlugMutationOperationsUnarchiveTarvelMutation, { tarvelId })) as { unarchiveTarvel?: unknown };
      if (!answer.unarchiveTarvel) throw new Error('Failed to unarchive tarvel');
      afterArchive(env, tarvelId);
    },
    async join(tarvelId) {
      const answer = (await commitMutationAsync(environment(), tarvelSlugMutationOperationsJoinTarvelMutation, { tarvelId })) as { joinTarvel?: JoinAnswer | null };
      return answer.joinTarvel ? plain(answer.joinTarvel) : null;
    },
    onAccessRevoked(accountId, next) {
      const disposable = requestSubscription(environment(), {
        subscription: useTarvelAccessRevokedDesktopSubscription,
        variables: { accountId },
        onNext: (data) => {
          const event = (data as { tarvelAccessRevoked?: AccessRevokedEvent } | null | undefined)?.tarvelAccessRevoked;
          if (event) next(plain(event));
        },
      });
      return () => disposable.dispose();
    },
    onOverlayChanged(accountId, tarvelId, next) {
      const disposable = requestSubscription(environment(), {
        subscription: tarvelSlugMutationOperationsTarvelOverlayChangedSubscription,
        variables: { accountId, tarvelId },
        onNext: (data) => {
          const overlay = (data as { tarvelOverlayChanged?: OverlayRecord } | null | undefined)?.tarvelOverlayChanged;
          if (overlay) next(plain(overlay));
        },
      });
      return () => disposable.dispose();
    },
  };
}
