// The guidance pages' reads and changes over a record store, as the pages
// take them.
import { createContext, useContext } from 'react';
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import type { ComputerInput, DirectAppInput, ProjectAnswer } from './agents.ts';
import type { Grade } from './grades.ts';
import type { MemoryStore } from './memory.ts';
import * as cli from './useViewerCliHealth.ts';
import * as memory from './useViewerAgentMemory.ts';
import * as skill from './useSkill.ts';
import type { useViewerCliHealthQuery as HealthQuery, useViewerCliHealthQuery$data } from './__generated__/useViewerCliHealthQuery.graphql.ts';
import type { useViewerCliHealthTarvelsQuery as TarvelsQuery } from './__generated__/useViewerCliHealthTarvelsQuery.graphql.ts';
import type { useViewerCliHealthForgetMutation as ForgetMutation } from './__generated__/useViewerCliHealthForgetMutation.graphql.ts';
import type { useViewerCliHealthSetAskNewProjectsMutation as AskMutation } from './__generated__/useViewerCliHealthSetAskNewProjectsMutation.graphql.ts';
import type { useViewerCliHealthSetFolderAnswerMutation as AnswerMutation } from './__generated__/useViewerCliHealthSetFolderAnswerMutation.graphql.ts';
import type { useViewerAgentMemoryQuery as StoresQuery } from './__generated__/useViewerAgentMemoryQuery.graphql.ts';
import type { useViewerAgentMemoryStoreFilesQuery as FilesQuery } from './__generated__/useViewerAgentMemoryStoreFilesQuery.graphql.ts';
import type { useViewerAgentMemoryFileVersionsQuery as VersionsQuery } from './__generated__/useViewerAgentMemoryFileVersionsQuery.graphql.ts';
import type { useViewerAgentMemoryVersionContentQuery as ContentQuery } from './__generated__/useViewerAgentMemoryVersionContentQuery.graphql.ts';
import type { useSkillGradeQuery as GradeQuery } from './__generated__/useSkillGradeQuery.graphql.ts';
import type { useSkillDraftGradeMutation as DraftMutation } from './__generated__/useSkillDraftGradeMutation.graphql.ts';

export interface Project {
  id: string;
  name: string;
  computerName: string;
  answer: string | null;
  tarvelId: string | null;
}

export interface CliHealth {
  askNewProjects: boolean;
  computers: ComputerInput[];
  directApps: DirectAppInput[];
  projects: Project[];
}

export interface MemoryFile {
  relativePath: string;
  size: number;
  binary: boolean;
  masked: boolean;
}

export interface MemoryVersions {
  totalCount: number;
  versions: { id: string; createdAt: string; size: number }[];
}

export interface MemoryContent {
  id: string;
  binary: boolean;
  size: number;
  masked: boolean;
  text: string | null;
}

export interface GradeWithTitle extends Grade {
  skillTitle: string;
  publishedVersionId: string | null;
}

export interface GuidanceService {
  cliHealth(tarvelId: string | null): Promise<CliHealth>;
  tarvels(): Promise<{ id: string; name: string }[]>;
  forget(installationId: string): Promise<void>;
  setAskNewProjects(enabled: boolean): Promise<void>;
  setProjectAnswer(projectId: string, answer: ProjectAnswer, tarvelId: string | null): Promise<void>;
  memoryStores(): Promise<MemoryStore[]>;
  storeFiles(storeId: string): Promise<MemoryFile[]>;
  fileVersions(storeId: string, relativePath: string, first: number): Promise<MemoryVersions>;
  versionContent(versionId: string): Promise<MemoryContent | null>;
  grade(skillId: string): Promise<GradeWithTitle | null>;
  gradeDraft(skillId: string, replay: boolean): Promise<GradeWithTitle>;
}

type Installation = useViewerCliHealthQuery$data['viewerCliHealth']['installations'][number];

function computerOf(c: Installation): ComputerInput {
  return {
    id: c.id,
    displayName: c.displayName,
    platform: c.platform ?? null,
    lastSeenAt: (c.lastSeenAt as string | null | undefined) ?? null,
    cliVersion: c.cliVersion ?? null,
    deviceKey: c.deviceKey ?? null,
    delegation: c.delegationService ? { live: c.delegationService.live, adapters: c.delegationAdapters } : null,
    folders: c.linkedFolders.map((f) => ({
      folderKey: f.folderKey,
      name: f.name,
      tarvelId: f.tarvelId ?? null,
      tools: f.tools,
      statusIssue: f.statusIssue ?? null,
      lastSessionAt: (f.lastSessionAt as string | null | undefined) ?? null,
      issues: f.issues.map(problemOf),
    })),
    problems: c.problems.map(problemOf),
    outdatedSkills: c.outdatedSkills,
  };
}

function problemOf(p: Installation['problems'][number]) {
  return { id: p.id, code: p.code, tool: p.tool ?? null, title: p.title ?? null, detail: p.detail ?? null, command: p.command ?? null, autoRepair: p.autoRepair, repairError: p.repairError ?? null };
}

type GradeAnswer = NonNullable<GradeQuery['response']['skillGrade']>;

function gradeOf(g: GradeAnswer): GradeWithTitle {
  return {
    skillId: g.skillId,
    skillTitle: g.skillTitle,
    skillVersionId: g.skillVersionId ?? null,
    publishedVersionId: g.publishedVersionId ?? null,
    version: g.version ?? null,
    draft: g.draft,
    score: g.score ?? null,
    writtenScore: g.writtenScore ?? null,
    health: g.health,
    needsImprovement: g.needsImprovement,
    runCount: g.runCount,
    excludedRuns: g.excludedRuns,
    axes: g.axes.map((a) => ({ axis: a.axis, kind: a.kind, score: a.score ?? null })),
    weakestAxes: g.weakestAxes,
    runs: g.runs.map((r) => ({
      id: r.id,
      workstreamId: r.workstreamId ?? null,
      trigger: r.trigger ?? null,
      outcome: r.outcome ?? null,
      excluded: r.excluded,
      problem: r.problem ?? null,
      score: r.score ?? null,
      ranAt: (r.ranAt as string | null | undefined) ?? null,
      tools: r.tools,
    })),
  };
}

export function relayGuidanceService(environment: Environment): GuidanceService {
  return {
    async cliHealth(tarvelId) {
      const health = (await fetchQueryAsync<HealthQuery>(environment, cli.useViewerCliHealthQuery, { tarvelId })).viewerCliHealth;
      return {
        askNewProjects: health.askNewProjects,
        computers: health.installations.map(computerOf),
        directApps: health.directApps.map((a) => ({ ...a, lastUsedAt: (a.lastUsedAt as string | null | undefined) ?? null, tarvelId: a.tarvelId ?? null, tarvelName: a.tarvelName ?? null })),
        projects: health.projects.map((p) => ({ ...p, answer: p.answer ?? null, tarvelId: p.tarvelId ?? null })),
      };
    },
    async tarvels() {
      return (await fetchQueryAsync<TarvelsQuery>(environment, cli.useViewerCliHealthTarvelsQuery, {})).viewerCliHealthTarvels.map((t) => ({ id: t.id, name: t.name }));
    },
    async forget(installationId) {
      await commitMutationAsync<ForgetMutation>(environment, cli.useViewerCliHealthForgetMutation, { installationId });
    },
    async setAskNewProjects(enabled) {
      await commitMutationAsync<AskMutation>(environment, cli.useViewerCliHealthSetAskNewProjectsMutation, { enabled });
    },
    async setProjectAnswer(projectId, answer, tarvelId) {
      await commitMutationAsync<AnswerMutation>(environment, cli.useViewerCliHealthSetFolderAnswerMutation, { projectId, answer, tarvelId });
    },
    async memoryStores() {
      return (await fetchQueryAsync<StoresQuery>(environment, memory.useViewerAgentMemoryQuery, {})).viewerAgentMemory.map((s) => ({
        ...s,
        tarvelId: s.tarvelId ?? null,
        folderKey: s.folderKey ?? null,
        pathLabel: s.pathLabel ?? null,
        lastBackupAt: (s.lastBackupAt as string | null | undefined) ?? null,
        skippedFiles: s.skippedFiles.map((f) => ({ relativePath: f.relativePath, reason: f.reason ?? null })),
      }));
    },
    async storeFiles(storeId) {
      return (await fetchQueryAsync<FilesQuery>(environment, memory.useViewerAgentMemoryStoreFilesQuery, { storeId })).viewerAgentMemoryStoreFiles.map((f) => ({ ...f }));
    },
    async fileVersions(storeId, relativePath, first) {
      const answer = (await fetchQueryAsync<VersionsQuery>(environment, memory.useViewerAgentMemoryFileVersionsQuery, { storeId, relativePath, first })).viewerAgentMemoryFileVersions;
      return { totalCount: answer.totalCount, versions: answer.versions.map((v) => ({ id: v.id, createdAt: v.createdAt as string, size: v.size })) };
    },
    async versionContent(versionId) {
      const c = (await fetchQueryAsync<ContentQuery>(environment, memory.useViewerAgentMemoryVersionContentQuery, { versionId })).viewerAgentMemoryVersionContent;
      return c ? { ...c, text: c.text ?? null } : null;
    },
    async grade(skillId) {
      const g = (await fetchQueryAsync<GradeQuery>(environment, skill.useSkillGradeQuery, { skillId })).skillGrade;
      return g ? gradeOf(g) : null;
    },
    async gradeDraft(skillId, replay) {
      return gradeOf((await commitMutationAsync<DraftMutation>(environment, skill.useSkillDraftGradeMutation, { skillId, replay })).gradeSkillDraft);
    },
  };
}

// Pages read the service from here; without a provider they use the page's record store.
export const GuidanceServiceContext = createContext<GuidanceService | null>(null);

export function useGuidanceServiceOverride(): GuidanceService | null {
  return useContext(GuidanceServiceContext);
}
