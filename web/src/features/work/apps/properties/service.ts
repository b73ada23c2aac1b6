// The App properties page's reads and changes over a record store. Changes
// name the revision the page was showing; the page reads again after each.
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import type { AppAppearance } from '@features/account/themes/index.ts';
import * as ops from './artifactGraphql.ts';
import type { artifactGraphqlAppPropertiesQuery as ReadQuery, artifactGraphqlAppPropertiesQuery$data } from './__generated__/artifactGraphqlAppPropertiesQuery.graphql.ts';
import type { artifactGraphqlUpdateAppSharingMutation as SharingMutation } from './__generated__/artifactGraphqlUpdateAppSharingMutation.graphql.ts';
import type { artifactGraphqlSetAppExternalAccessMutation as ExternalMutation } from './__generated__/artifactGraphqlSetAppExternalAccessMutation.graphql.ts';
import type { artifactGraphqlApproveAppExternalAccessMutation as ApproveMutation } from './__generated__/artifactGraphqlApproveAppExternalAccessMutation.graphql.ts';
import type { artifactGraphqlSetAppStylePresetMutation as PresetMutation } from './__generated__/artifactGraphqlSetAppStylePresetMutation.graphql.ts';
import type { artifactGraphqlResumeAppWorkflowRunMutation as ResumeMutation } from './__generated__/artifactGraphqlResumeAppWorkflowRunMutation.graphql.ts';
import type { artifactGraphqlReconcileAppWorkflowEffectMutation as ReconcileMutation } from './__generated__/artifactGraphqlReconcileAppWorkflowEffectMutation.graphql.ts';
import type { artifactGraphqlUpdateAppMetadataMutation as MetadataMutation } from './__generated__/artifactGraphqlUpdateAppMetadataMutation.graphql.ts';

type AppData = NonNullable<artifactGraphqlAppPropertiesQuery$data['app']>;
export type AppPropertiesData = Omit<AppData, 'properties'> & { properties: NonNullable<AppData['properties']> };

export interface AppPropertiesService {
  // null when there is no such App (or it has no properties for this viewer)
  read(appId: string): Promise<AppPropertiesData | null>;
  updateMetadata(appId: string, expectedRevision: number, change: { title?: string; description?: string }): Promise<void>;
  updateSharing(appId: string, expectedRevision: number, audience: string): Promise<void>;
  setExternalAccess(appId: string, expectedRevision: number, enabled: boolean, generalAccess: string | null): Promise<void>;
  approveExternalAccess(appId: string, recipientId: string): Promise<void>;
  setStylePreset(appId: string, expectedRevision: number, preset: string): Promise<void>;
  resumeWorkflowRun(appId: string, runId: string): Promise<void>;
  reconcileWorkflowEffect(appId: string, effectId: string, outcome: 'APPLIED' | 'NOT_APPLIED'): Promise<void>;
}

export function relayAppPropertiesService(environment: Environment): AppPropertiesService {
  return {
    async read(appId) {
      const app = (await fetchQueryAsync<ReadQuery>(environment, ops.artifactGraphqlAppPropertiesQuery, { appId })).app;
      return app && app.properties ? { ...app, properties: app.properties } : null;
    },
    async updateMetadata(appId, expectedRevision, change) {
      await commitMutationAsync<MetadataMutation>(environment, ops.artifactGraphqlUpdateAppMetadataMutation, { appId, expectedRevision, title: change.title ?? null, description: change.description ?? null });
    },
    async updateSharing(appId, expectedRevision, audience) {
      await commitMutationAsync<SharingMutation>(environment, ops.artifactGraphqlUpdateAppSharingMutation, { appId, expectedRevision, audience });
    },
    async setExternalAccess(appId, expectedRevision, enabled, generalAccess) {
      await commitMutationAsync<ExternalMutation>(environment, ops.artifactGraphqlSetAppExternalAccessMutation, { appId, expectedRevision, enabled, generalAccess });
    },
    async approveExternalAccess(appId, recipientId) {
      await commitMutationAsync<ApproveMutation>(environment, ops.artifactGraphqlApproveAppExternalAccessMutation, { appId, recipientId });
    },
    async setStylePreset(appId, expectedRevision, preset) {
      await commitMutationAsync<PresetMutation>(environment, ops.artifactGraphqlSetAppStylePresetMutation, { appId, expectedRevision, preset });
    },
    async resumeWorkflowRun(appId, runId) {
      await commitMutationAsync<ResumeMutation>(environment, ops.artifactGraphqlResumeAppWorkflowRunMutation, { appId, runId });
    },
    async reconcileWorkflowEffect(appId, effectId, outcome) {
      await commitMutationAsync<ReconcileMutation>(environment, ops.artifactGraphqlReconcileAppWorkflowEffectMutation, { appId, effectId, outcome });
    },
  };
}

// The appearance as the theme section takes it.
export function appearanceOf(data: AppPropertiesData): AppAppearance | null {
  const a = data.properties.appearance;
  if (!a) return null;
  return {
    preset: a.preset ?? null,
    canManageTheme: a.canManageTheme,
    blockedReason: a.blockedReason ?? null,
    theme: a.theme
      ? {
          appId: a.theme.appId,
          themeId: a.theme.themeId ?? null,
          themeVersionId: a.theme.themeVersionId ?? null,
          themeVersion: a.theme.themeVersion ?? null,
          themeName: a.theme.themeName ?? null,
          assignmentRevision: a.theme.assignmentRevision ?? null,
          followState: a.theme.followState === 'frozen' ? 'frozen' : 'active',
          definition: a.theme.definition,
          canEditSource: a.theme.canEditSource,
        }
      : null,
  };
}
