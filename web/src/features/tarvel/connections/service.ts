// The connections screens' reads and writes, over the window's record store.
// Screens take the service from context, so their tests hand in a fake.
// Answers are read once as plain data. A webhook's secret and a write
// session's credential arrive only in mutation answers, which the record
// cache never saves.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import { requestSubscription, type Environment } from 'relay-runtime';
import { relayBuildPaneService } from '@features/tarvel/build-pane/index.ts';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { adapterArtifactCreateVaultSessionMutation, adapterArtifactRevokeSecretMutation } from './graphql/adapterArtifact.ts';
import {
  nativeEmailOperationsAddressAvailabilityQuery,
  nativeEmailOperationsCreateMutation,
  nativeEmailOperationsIntegrationsQuery,
  nativeEmailOperationsRenameMutation,
  nativeEmailOperationsRetireMutation,
  nativeEmailOperationsSetPausedMutation,
} from './graphql/nativeEmailOperations.ts';
import { tarvelAdapterSecretsOperationsQuery } from './graphql/tarvelAdapterSecretsOperations.ts';
import { tarvelAdaptersOperationsQuery } from './graphql/tarvelAdaptersOperations.ts';
import { tarvelIntegrationChangedSubscription } from './graphql/tarvelIntegration.ts';
import { tarvelSharedObjectsOperationsQuery } from './graphql/tarvelSharedObjectsOperations.ts';
import {
  tarvelWebhooksCreateMutation,
  tarvelWebhooksDeleteMutation,
  tarvelWebhooksPauseMutation,
  tarvelWebhooksQuery,
  tarvelWebhooksResumeMutation,
  tarvelWebhooksRotateMutation,
} from './graphql/tarvelWebhooks.ts';
import type { adapterArtifactCreateVaultSessionMutation as VaultSessionMutation } from './graphql/__generated__/adapterArtifactCreateVaultSessionMutation.graphql.ts';
import type { adapterArtifactRevokeSecretMutation as RevokeSecretMutation } from './graphql/__generated__/adapterArtifactRevokeSecretMutation.graphql.ts';
import type { nativeEmailOperationsAddressAvailabilityQuery as AvailabilityQuery } from './graphql/__generated__/nativeEmailOperationsAddressAvailabilityQuery.graphql.ts';
import type { nativeEmailOperationsCreateMutation as CreateAddressMutation } from './graphql/__generated__/nativeEmailOperationsCreateMutation.graphql.ts';
import type { nativeEmailOperationsIntegrationsQuery as EmailQuery } from './graphql/__generated__/nativeEmailOperationsIntegrationsQuery.graphql.ts';
import type { nativeEmailOperationsRenameMutation as RenameAddressMutation } from './graphql/__generated__/nativeEmailOperationsRenameMutation.graphql.ts';
import type { nativeEmailOperationsRetireMutation as RetireAddressMutation } from './graphql/__generated__/nativeEmailOperationsRetireMutation.graphql.ts';
import type { nativeEmailOperationsSetPausedMutation as PauseAddressMutation } from './graphql/__generated__/nativeEmailOperationsSetPausedMutation.graphql.ts';
import type { tarvelAdapterSecretsOperationsQuery as SecretsQuery } from './graphql/__generated__/tarvelAdapterSecretsOperationsQuery.graphql.ts';
import type { tarvelAdaptersOperationsQuery as AdaptersQuery } from './graphql/__generated__/tarvelAdaptersOperationsQuery.graphql.ts';
import type { tarvelSharedObjectsOperationsQuery as SharedObjectsQuery } from './graphql/__generated__/tarvelSharedObjectsOperationsQuery.graphql.ts';
import type { tarvelWebhooksCreateMutation as CreateWebhookMutation } from './graphql/__generated__/tarvelWebhooksCreateMutation.graphql.ts';
import type { tarvelWebhooksDeleteMutation as DeleteWebhookMutation } from './graphql/__generated__/tarvelWebhooksDeleteMutation.graphql.ts';
import type { tarvelWebhooksPauseMutation as PauseWebhookMutation } from './graphql/__generated__/tarvelWebhooksPauseMutation.graphql.ts';
import type { tarvelWebhooksQuery as WebhooksQuery } from './graphql/__generated__/tarvelWebhooksQuery.graphql.ts';
import type { tarvelWebhooksResumeMutation as ResumeWebhookMutation } from './graphql/__generated__/tarvelWebhooksResumeMutation.graphql.ts';
import type { tarvelWebhooksRotateMutation as RotateWebhookMutation } from './graphql/__generated__/tarvelWebhooksRotateMutation.graphql.ts';
import type { VaultSession } from './secret-write.ts';

export type Webhook = WebhooksQuery['response']['tarvelWebhooks'][number];
export type EmailAddress = EmailQuery['response']['tarvelEmailIntegrations']['addresses'][number];
export interface EmailIntegrations {
  mailDomain: string;
  viewerCanCreate: boolean;
  addresses: readonly EmailAddress[];
}
export type SecretSlot = SecretsQuery['response']['tarvelAdapterSecrets'][number];
export type AdapterSummary = AdaptersQuery['response']['tarvelAdapters'][number];
export type SharedObject = SharedObjectsQuery['response']['tarvelSharedObjects'][number];

export interface CreatedWebhook {
  webhook: Webhook;
  // Shown once, kept by the dialog only.
  secret: string;
}

export interface ConnectionsService {
  sharedObjects(tarvelId: string): Promise<readonly SharedObject[]>;
  adapters(tarvelId: string): Promise<readonly AdapterSummary[]>;
  webhooks(tarvelId: string): Promise<readonly Webhook[]>;
  createWebhook(tarvelId: string, name: string): Promise<CreatedWebhook>;
  rotateWebhook(webhookId: string): Promise<CreatedWebhook>;
  setWebhookPaused(webhookId: string, paused: boolean): Promise<Webhook>;
  deleteWebhook(webhookId: string): Promise<void>;
  emailIntegrations(tarvelId: string): Promise<EmailIntegrations>;
  addressAvailable(tarvelId: string, localPart: string): Promise<{ available: boolean; reason: string | null }>;
  createAddress(tarvelId: string, localPart: string): Promise<EmailAddress>;
  renameAddress(id: string, localPart: string): Promise<EmailAddress>;
  setAddressPaused(id: string, paused: boolean): Promise<EmailAddress>;
  retireAddress(id: string): Promise<EmailAddress>;
  secrets(tarvelId: string): Promise<readonly SecretSlot[]>;
  openVaultSession(adapterId: string, slotName: string, expectedDraftRevision: number | null): Promise<VaultSession>;
  revokeSecret(adapterId: string, slotName: string): Promise<SecretSlot>;
  // The names of the tarvel's admins, for whom to ask.
  adminNames(tarvelId: string): Promise<string[]>;
  // Calls `onChange` whenever the service says the tarvel's connections changed.
  watch(tarvelId: string, onChange: () => void): () => void;
}

const plain = <T,>(value: T): T => JSON.parse(JSON.stringify(value)) as T;

export function relayConnectionsService(environment: Environment): ConnectionsService {
  return {
    sharedObjects: async (tarvelId) => plain((await fetchQueryAsync<SharedObjectsQuery>(environment, tarvelSharedObjectsOperationsQuery, { tarvelId })).tarvelSharedObjects),
    adapters: async (tarvelId) => plain((await fetchQueryAsync<AdaptersQuery>(environment, tarvelAdaptersOperationsQuery, { tarvelId })).tarvelAdapters),
    webhooks: async (tarvelId) => plain((await fetchQueryAsync<WebhooksQuery>(environment, tarvelWebhooksQuery, { tarvelId })).tarvelWebhooks),
    createWebhook: async (tarvelId, name) => {
      const answer = await commitMutationAsync<CreateWebhookMutation>(environment, tarvelWebhooksCreateMutation, { tarvelId, name });
      return { webhook: plain(answer.createTarvelWebhook.webhook), secret: answer.createTarvelWebhook.secret };
    },
    rotateWebhook: async (webhookId) => {
      const answer = await commitMutationAsync<RotateWebhookMutation>(environment, tarvelWebhooksRotateMutation, { webhookId });
      return { webhook: plain(answer.rotateTarvelWebhookSecret.webhook), secret: answer.rotateTarvelWebhookSecret.secret };
    },
    setWebhookPaused: async (webhookId, paused) =>
      paused
        ? plain((await commitMutationAsync<PauseWebhookMutation>(environment, tarvelWebhooksPauseMutation, { webhookId })).pauseTarvelWebhook)
        : plain((await commitMutationAsync<ResumeWebhookMutation>(environment, tarvelWebhooksResumeMutation, { webhookId })).resumeTarvelWebhook),
    deleteWebhook: async (webhookId) => {
      await commitMutationAsync<DeleteWebhookMutation>(environment, tarvelWebhooksDeleteMutation, { webhookId });
    },
    emailIntegrations: async (tarvelId) => {
      const { mailDomain, viewerCanCreate, addresses } = (await fetchQueryAsync<EmailQuery>(environment, nativeEmailOperationsIntegrationsQuery, { tarvelId })).tarvelEmailIntegrations;
      return { mailDomain, viewerCanCreate, addresses: plain(addresses) };
    },
    addressAvailable: async (tarvelId, localPart) => {
      const { available, reason } = (await fetchQueryAsync<AvailabilityQuery>(environment, nativeEmailOperationsAddressAvailabilityQuery, { tarvelId, localPart })).tarvelEmailAddressAvailability;
      return { available, reason: reason ?? null };
    },
    createAddress: async (tarvelId, localPart) =>
      plain((await commitMutationAsync<CreateAddressMutation>(environment, nativeEmailOperationsCreateMutation, { tarvelId, localPart })).createTarvelEmailAddress),
    renameAddress: async (id, localPart) =>
      plain((await commitMutationAsync<RenameAddressMutation>(environment, nativeEmailOperationsRenameMutation, { id, localPart })).renameTarvelEmailAddress),
    setAddressPaused: async (id, paused) =>
      plain((await commitMutationAsync<PauseAddressMutation>(environment, nativeEmailOperationsSetPausedMutation, { id, paused })).setTarvelEmailAddressPaused),
    retireAddress: async (id) => plain((await commitMutationAsync<RetireAddressMutation>(environment, nativeEmailOperationsRetireMutation, { id })).retireTarvelEmailAddress),
    secrets: async (tarvelId) => plain((await fetchQueryAsync<SecretsQuery>(environment, tarvelAdapterSecretsOperationsQuery, { tarvelId })).tarvelAdapterSecrets),
    openVaultSession: async (adapterId, slotName, expectedDraftRevision) => {
      const { url, credential, expiresAt } = (
        await commitMutationAsync<VaultSessionMutation>(environment, adapterArtifactCreateVaultSessionMutation, { adapterId, slotName, expectedDraftRevision })
      ).createAdapterVaultSession;
      return { url, credential, expiresAt };
    },
    revokeSecret: async (adapterId, slotName) =>
      plain((await commitMutationAsync<RevokeSecretMutation>(environment, adapterArtifactRevokeSecretMutation, { adapterId, slotName, reason: 'revoked_by_tarvel_admin' })).revokeAdapterSecret),
    watch: (tarvelId, onChange) => {
      const subscription = requestSubscription(environment, { subscription: tarvelIntegrationChangedSubscription, variables: { tarvelId }, onNext: () => onChange(), onError: () => {} });
      return () => subscription.dispose();
    },
    adminNames: async (tarvelId) => (await relayBuildPaneService(environment).loadBuildData(tarvelId)).admins.map((a) => a.displayName),
  };
}

export const ConnectionsServiceContext = createContext<ConnectionsService | null>(null);

// The service handed in, else one over the window's record store.
export function useConnectionsService(): ConnectionsService {
  const given = useContext(ConnectionsServiceContext);
  const relay = useContext(ReactRelayContext);
  return useMemo(() => {
    if (given) return given;
    if (!relay) throw new Error('The connections screens need a record store or a service');
    return relayConnectionsService(relay.environment as Environment);
  }, [given, relay]);
}
