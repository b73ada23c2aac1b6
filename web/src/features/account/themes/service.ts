// The theme operations over the window's record store, read network first:
// the editor and the App's appearance show what the service holds now.
// Answers come back as plain copies; refusals as `{ok: false, error}`.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { appThemeAppearanceQuery } from './appTheme.ts';
import * as ops from './themeOperations.ts';
import type { appThemeAppearanceQuery as AppearanceQuery } from './__generated__/appThemeAppearanceQuery.graphql.ts';
import type { themeOperationsReadableQuery as ReadableQuery } from './__generated__/themeOperationsReadableQuery.graphql.ts';
import type { themeOperationsDetailQuery as DetailQuery } from './__generated__/themeOperationsDetailQuery.graphql.ts';
import type { themeOperationsUpdateDraftMutation as UpdateDraftMutation } from './__generated__/themeOperationsUpdateDraftMutation.graphql.ts';
import type { themeOperationsSaveMutation as SaveMutation } from './__generated__/themeOperationsSaveMutation.graphql.ts';
import type { themeOperationsRestoreMutation as RestoreMutation } from './__generated__/themeOperationsRestoreMutation.graphql.ts';
import type { themeOperationsArchiveMutation as ArchiveMutation } from './__generated__/themeOperationsArchiveMutation.graphql.ts';
import type { themeOperationsSetAppThemeMutation as SetAppThemeMutation } from './__generated__/themeOperationsSetAppThemeMutation.graphql.ts';
import type { themeOperationsDuplicateAppThemeMutation as DuplicateMutation } from './__generated__/themeOperationsDuplicateAppThemeMutation.graphql.ts';
import type { themeOperationsStartGenerationMutation as StartGenerationMutation } from './__generated__/themeOperationsStartGenerationMutation.graphql.ts';
import type { themeOperationsGenerationQuery as GenerationQuery } from './__generated__/themeOperationsGenerationQuery.graphql.ts';
import type { themeOperationsCancelGenerationMutation as CancelGenerationMutation } from './__generated__/themeOperationsCancelGenerationMutation.graphql.ts';
import type { AppAppearance } from './appearance-types.ts';

export interface ThemeVersionSummary {
  id: string;
  version: number;
  note?: string | null;
  createdAt?: string | null;
  definition?: unknown;
}

export interface ThemeSummary {
  id: string;
  name: string;
  description: string | null;
  definition: unknown;
  workingRevision: number;
  archived: boolean;
  currentVersionId: string | null;
  currentVersion: ThemeVersionSummary | null;
  versions: ThemeVersionSummary[];
  isWorkspaceDefault: boolean;
  canEdit: boolean;
  updatedAt: string | null;
}

export interface ThemeError {
  code: string;
  message: string;
}

export type ThemeAnswer = { ok: true; theme: ThemeSummary } | { ok: false; error: ThemeError; theme: ThemeSummary | null };
export type AppearanceAnswer = { ok: true; appearance: AppAppearance } | { ok: false; error: ThemeError };

export interface ThemeGeneration {
  id: string;
  themeId: string;
  status: 'running' | 'completed' | 'cancelled' | 'failed' | string;
  prompt: string | null;
  definition: unknown;
  message: string | null;
}

export type GenerationAnswer = { ok: true; generation: ThemeGeneration } | { ok: false; error: ThemeError };

export interface ThemeService {
  readable(): Promise<ThemeSummary[]>;
  // null: no such theme for this viewer
  theme(id: string): Promise<ThemeSummary | null>;
  updateDraft(input: { themeId: string; definition: unknown; name?: string; expectedWorkingRevision: number }): Promise<ThemeAnswer>;
  save(input: { themeId: string; note?: string; expectedWorkingRevision: number; requestId: string }): Promise<ThemeAnswer>;
  restore(input: { themeId: string; versionId: string; expectedWorkingRevision: number; expectedCurrentVersionId: string | null; requestId: string }): Promise<ThemeAnswer>;
  archive(input: { themeId: string; archived: boolean; expectedWorkingRevision: number }): Promise<ThemeAnswer>;
  appearance(appId: string): Promise<AppAppearance>;
  setAppTheme(input: { appId: string; themeId: string | null; themeVersionId?: string | null; expectedAssignmentRevision?: number | null }): Promise<AppearanceAnswer>;
  duplicateAppTheme(input: { appId: string; requestId: string }): Promise<AppearanceAnswer>;
  startGeneration(input: { themeId: string; prompt: string; requestId: string }): Promise<GenerationAnswer>;
  // null: the generation is gone
  generation(id: string): Promise<ThemeGeneration | null>;
  cancelGeneration(id: string): Promise<GenerationAnswer>;
}

const plain = <T>(value: unknown): T => JSON.parse(JSON.stringify(value ?? null)) as T;
const FAILED: ThemeError = { code: 'UNKNOWN', message: 'The service could not do that.' };

function themeAnswer(payload: unknown): ThemeAnswer {
  const answer = plain<{ ok: boolean; theme: ThemeSummary | null; error: ThemeError | null } | null>(payload);
  if (answer?.ok && answer.theme) return { ok: true, theme: answer.theme };
  return { ok: false, error: answer?.error ?? FAILED, theme: answer?.theme ?? null };
}

function appearanceAnswer(payload: unknown): AppearanceAnswer {
  const answer = plain<{ ok: boolean; appearance: AppAppearance | null; error: ThemeError | null } | null>(payload);
  if (answer?.ok && answer.appearance) return { ok: true, appearance: answer.appearance };
  return { ok: false, error: answer?.error ?? FAILED };
}

function generationAnswer(payload: unknown): GenerationAnswer {
  const answer = plain<{ ok: boolean; generation: ThemeGeneration | null; error: ThemeError | null } | null>(payload);
  if (answer?.ok && answer.generation) return { ok: true, generation: answer.generation };
  return { ok: false, error: answer?.error ?? FAILED };
}

export function relayThemeService(environment: Environment): ThemeService {
  return {
    readable: async () => plain<ThemeSummary[]>((await fetchQueryAsync<ReadableQuery>(environment, ops.themeOperationsReadableQuery, {})).readableThemes),
    theme: async (id) => plain<ThemeSummary | null>((await fetchQueryAsync<DetailQuery>(environment, ops.themeOperationsDetailQuery, { id })).theme),
    updateDraft: async (input) => themeAnswer((await commitMutationAsync<UpdateDraftMutation>(environment, ops.themeOperationsUpdateDraftMutation, { input })).updateThemeDraft),
    save: async (input) => themeAnswer((await commitMutationAsync<SaveMutation>(environment, ops.themeOperationsSaveMutation, { input })).saveTheme),
    restore: async (input) => themeAnswer((await commitMutationAsync<RestoreMutation>(environment, ops.themeOperationsRestoreMutation, { input })).restoreTheme),
    archive: async (input) => themeAnswer((await commitMutationAsync<ArchiveMutation>(environment, ops.themeOperationsArchiveMutation, { input })).archiveTheme),
    appearance: async (appId) => plain<AppAppearance>((await fetchQueryAsync<AppearanceQuery>(environment, appThemeAppearanceQuery, { appId })).appThemeAppearance),
    setAppTheme: async (input) => appearanceAnswer((await commitMutationAsync<SetAppThemeMutation>(environment, ops.themeOperationsSetAppThemeMutation, { input })).setAppTheme),
    duplicateAppTheme: async (input) => appearanceAnswer((await commitMutationAsync<DuplicateMutation>(environment, ops.themeOperationsDuplicateAppThemeMutation, { input })).duplicateAppTheme),
    startGeneration: async (input) => generationAnswer((await commitMutationAsync<StartGenerationMutation>(environment, ops.themeOperationsStartGenerationMutation, { input })).startThemeGeneration),
    generation: async (id) => plain<ThemeGeneration | null>((await fetchQueryAsync<GenerationQuery>(environment, ops.themeOperationsGenerationQuery, { id })).themeGeneration),
    cancelGeneration: async (id) => generationAnswer((await commitMutationAsync<CancelGenerationMutation>(environment, ops.themeOperationsCancelGenerationMutation, { id })).cancelThemeGeneration),
  };
}

export const ThemeServiceContext = createContext<ThemeService | null>(null);

const unavailable = (): Promise<never> => Promise.reject(new Error('No record store for themes'));
const NO_SERVICE: ThemeService = {
  readable: unavailable,
  theme: unavailable,
  updateDraft: unavailable,
  save: unavailable,
  restore: unavailable,
  archive: unavailable,
  appearance: unavailable,
  setAppTheme: unavailable,
  duplicateAppTheme: unavailable,
  startGeneration: unavailable,
  generation: unavailable,
  cancelGeneration: unavailable,
};

export function useThemeService(): ThemeService {
  const given = useContext(ThemeServiceContext);
  const relay = useContext(ReactRelayContext);
  return useMemo(() => given ?? (relay ? relayThemeService(relay.environment as Environment) : NO_SERVICE), [given, relay]);
}
