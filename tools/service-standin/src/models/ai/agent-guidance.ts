// Agent guidance as the service keeps it for the viewer: their computers as
// each program last reported (with linked folders, problems and outdated
// skills), the AI apps signed in directly, the projects the program asked
// about, the memory store backups with their files and versions, and the
// grades of skills with the grade of each skill's current draft.
//
// A forgotten computer is gone from the answers until it is seeded again
// (its program checks in). Answers about projects apply to that project
// only; "record" needs a tarvel the viewer may record to. A draft graded
// with `replay` keeps its replayed runs; without, it has none.
//
// Times in the seed may be written relative to when it is seeded: "now",
// "now-90m", "now-73h", "now-2d".
//
// Control routes: `POST agent-guidance/seed` ({askNewProjects, computers,
// directApps, projects, tarvels, memoryStores, memoryFiles: {<storeId>:
// [{relativePath, size, binary, masked, versions: [{id, createdAt, size,
// text}]}]}, grades: [SkillGrade], draftGrades: {<skillId>: SkillGrade}}),
// `POST agent-guidance/fail` ({operationName, times, message}) and
// `GET agent-guidance/state` ({askNewProjects, computers (ids), projects,
// calls}).
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord, withRelativeTimes } from '../../records.ts';

type Json = Record<string, unknown>;

export interface AgentGuidanceSeed {
  askNewProjects?: boolean;
  computers?: Json[];
  directApps?: Json[];
  projects?: Json[];
  tarvels?: Json[];
  memoryStores?: Json[];
  memoryFiles?: Record<string, Json[]>;
  grades?: Json[];
  draftGrades?: Record<string, Json>;
}

const OPERATIONS = new Set([
  'useViewerCliHealthQuery',
  'useViewerCliHealthTarvelsQuery',
  'useViewerCliHealthForgetMutation',
  'useViewerCliHealthSetAskNewProjectsMutation',
  'useViewerCliHealthSetFolderAnswerMutation',
  'useViewerAgentMemoryQuery',
  'useViewerAgentMemoryStoreFilesQuery',
  'useViewerAgentMemoryFileVersionsQuery',
  'useViewerAgentMemoryVersionContentQuery',
  'useSkillGradeQuery',
  'useSkillDraftGradeMutation',
]);

const ANSWERS = ['record', 'ask_later', 'dont_record'];
const TIME_FIELDS = new Set(['lastSeenAt', 'lastSessionAt', 'lastUsedAt', 'lastBackupAt', 'ranAt', 'createdAt']);

const copy = <T>(value: T): T => structuredClone(value);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const list = (value: unknown): Json[] => (Array.isArray(value) ? (value.filter(isRecord) as Json[]) : []);
const refuse = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });


const withTimes = (value: unknown, now: number): unknown => withRelativeTimes(value, now, TIME_FIELDS);

const problem = (p: Json): Json => ({ tool: null, title: null, detail: null, command: null, autoRepair: false, repairError: null, ...p });

function computer(c: Json): Json {
  return {
    platform: null,
    lastSeenAt: null,
    cliVersion: null,
    deviceKey: null,
    container: false,
    delegationService: null,
    delegationAdapters: [],
    folders: [],
    outdatedSkills: [],
    ...c,
    linkedFolders: list(c.linkedFolders).map((f) => ({ tarvelId: null, tools: [], statusIssue: null, lastSessionAt: null, ...f, issues: list(f.issues).map(problem) })),
    problems: list(c.problems).map(problem),
  };
}

const directApp = (a: Json): Json => ({ connected: true, lastUsedAt: null, tarvelId: null, tarvelName: null, personal: false, ...a });
const project = (p: Json): Json => ({ answer: null, tarvelId: null, ...p });
const store = (s: Json): Json => ({ tarvelId: null, folderKey: null, pathLabel: null, missingFileCount: 0, lastBackupAt: null, status: 'HEALTHY', ...s, skippedFiles: list(s.skippedFiles).map((f) => ({ reason: null, ...f })) });

function grade(g: Json): Json {
  return {
    skillVersionId: null,
    version: null,
    draft: false,
    publishedVersionId: null,
    score: null,
    writtenScore: null,
    confidence: null,
    needsImprovement: false,
    excludedRuns: 0,
    weakestAxes: [],
    writtenCouldBeClearer: false,
    ...g,
    axes: list(g.axes),
    runs: list(g.runs).map((r) => ({ workstreamId: null, trigger: null, outcome: null, excluded: false, problem: null, score: null, ranAt: null, tools: [], ...r })),
  };
}

export function agentGuidanceSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [{ path: 'agentGuidance', expected: 'an object', message: 'agentGuidance: expected {computers, memoryStores, grades, …}' }];
  const problems: FixtureProblem[] = problemsOf(section as AgentGuidanceSeed).map((message) => ({ path: 'agentGuidance', expected: 'an agent guidance seed', message: 'agentGuidance: ' + message }));
  const now = Date.now();
  const check = (type: string, values: unknown, shape: (v: Json) => Json, path: string) => {
    for (const [i, v] of list(values).entries()) problems.push(...checker.checkRecord(type, withTimes(shape(v), now), `agentGuidance.${path}[${i}]`));
  };
  check('CliInstallation', section.computers, computer, 'computers');
  check('CliDirectApp', section.directApps, directApp, 'directApps');
  check('CliProject', section.projects, project, 'projects');
  check('CliHealthTarvel', section.tarvels, (t) => t, 'tarvels');
  check('AgentMemoryStore', section.memoryStores, store, 'memoryStores');
  check('SkillGrade', section.grades, grade, 'grades');
  return problems;
}

function problemsOf(seed: AgentGuidanceSeed): string[] {
  const problems: string[] = [];
  for (const key of ['computers', 'directApps', 'projects', 'tarvels', 'memoryStores', 'grades'] as const) {
    if (seed[key] !== undefined && !Array.isArray(seed[key])) problems.push(`${key}: expected a list`);
  }
  for (const [i, s] of list(seed.memoryStores).entries()) if (!text(s.id).startsWith('amst_')) problems.push(`memoryStores[${i}] needs an id ("amst_…")`);
  for (const [i, c] of list(seed.computers).entries()) if (!text(c.id) || !text(c.displayName)) problems.push(`computers[${i}] needs an id and a displayName`);
  for (const [i, g] of list(seed.grades).entries()) if (!text(g.skillId) || !text(g.skillTitle) || !text(g.health)) problems.push(`grades[${i}] needs a skillId, a skillTitle and a health`);
  return problems;
}

interface MemoryFile {
  file: Json;
  versions: Json[];
}

export class AgentGuidanceModel implements StandinModel {
  private askNewProjects = true;
  private computers: Json[] = [];
  private directApps: Json[] = [];
  private projects: Json[] = [];
  private tarvels: Json[] = [];
  private stores: Json[] = [];
  private files = new Map<string, MemoryFile[]>();
  private grades = new Map<string, Json>();
  private drafts = new Map<string, Json>();
  private failures = new Map<string, { times: number; message: string }>();
  private calls: Json[] = [];

  constructor(private readonly clock: () => number = Date.now) {}

  reset(): void {
    this.askNewProjects = true;
    this.computers = [];
    this.directApps = [];
    this.projects = [];
    this.tarvels = [];
    this.stores = [];
    this.files.clear();
    this.grades.clear();
    this.drafts.clear();
    this.failures.clear();
    this.calls = [];
  }

  seed(raw: AgentGuidanceSeed | undefined): string[] {
    if (raw === undefined) return [];
    const problems = problemsOf(raw);
    if (problems.length > 0) return problems;
    const seed = withTimes(copy(raw), this.clock()) as AgentGuidanceSeed;
    if (typeof seed.askNewProjects === 'boolean') this.askNewProjects = seed.askNewProjects;
    if (seed.computers) this.computers = list(seed.computers).map(computer);
    if (seed.directApps) this.directApps = list(seed.directApps).map(directApp);
    if (seed.projects) this.projects = list(seed.projects).map(project);
    if (seed.tarvels) this.tarvels = list(seed.tarvels);
    if (seed.memoryStores) this.stores = list(seed.memoryStores).map(store);
    for (const [storeId, files] of Object.entries(isRecord(seed.memoryFiles) ? seed.memoryFiles : {})) {
      this.files.set(
        storeId,
        list(files).map(({ versions, ...file }) => ({ file: { size: 0, binary: false, masked: false, ...file }, versions: list(versions).map((v) => ({ size: 0, text: null, ...v })) })),
      );
    }
    for (const g of list(seed.grades)) this.grades.set(text(g.skillId), grade(g));
    for (const [skillId, g] of Object.entries(isRecord(seed.draftGrades) ? seed.draftGrades : {})) if (isRecord(g)) this.drafts.set(skillId, grade({ skillId, ...g, draft: true }));
    return [];
  }

  private fail(operationName: string): void {
    const failure = this.failures.get(operationName);
    if (!failure) return;
    failure.times -= 1;
    if (failure.times <= 0) this.failures.delete(operationName);
    throw refuse(failure.message, 'SCRIPTED_FAILURE');
  }

  private fileOf(storeId: string, relativePath: string): MemoryFile | undefined {
    return this.files.get(storeId)?.find((f) => f.file.relativePath === relativePath);
  }

  private root(operationName: string): Json {
    const act = <A extends Json, R>(run: (args: A) => R) => (args: A): R => {
      this.calls.push({ operationName, variables: copy(args) });
      this.fail(operationName);
      return run(args);
    };
    return {
      viewerCliHealth: act(() => ({ askNewProjects: this.askNewProjects, installations: copy(this.computers), directApps: copy(this.directApps), projects: copy(this.projects) })),
      viewerCliHealthTarvels: act(() => copy(this.tarvels)),
      forgetViewerCliInstallation: act(({ installationId }: Json) => {
        const before = this.computers.length;
        this.computers = this.computers.filter((c) => c.id !== installationId);
        if (this.computers.length === before) throw refuse('This computer isn’t here any more.', 'NOT_FOUND');
        return true;
      }),
      setViewerCliAskNewProjects: act(({ enabled }: Json) => {
        this.askNewProjects = enabled === true;
        return this.askNewProjects;
      }),
      setViewerCliFolderAnswer: act(({ projectId, answer, tarvelId }: Json) => {
        const p = this.projects.find((x) => x.id === projectId);
        if (!p) throw refuse('This project isn’t here any more.', 'NOT_FOUND');
        if (!ANSWERS.includes(text(answer))) throw refuse('Choose what to do with this project.', 'BAD_USER_INPUT');
        if (answer === 'record' && !this.tarvels.some((t) => t.id === tarvelId)) throw refuse('Choose a Tarvel to record to.', 'BAD_USER_INPUT');
        p.answer = answer;
        p.tarvelId = answer === 'record' ? tarvelId : null;
        return copy(p);
      }),
      viewerAgentMemory: act(() => copy(this.stores)),
      viewerAgentMemoryStoreFiles: act(({ storeId }: Json) => (this.files.get(text(storeId)) ?? []).map((f) => copy(f.file))),
      viewerAgentMemoryFileVersions: act(({ storeId, relativePath, first }: Json) => {
        const versions = [...(this.fileOf(text(storeId), text(relativePath))?.versions ?? [])].sort((a, b) => Date.parse(text(b.createdAt)) - Date.parse(text(a.createdAt)));
        const n = typeof first === 'number' && first > 0 ? first : 0;
        return { totalCount: versions.length, versions: versions.slice(0, n).map(({ id, createdAt, size }) => ({ id, createdAt, size })) };
      }),
      viewerAgentMemoryVersionContent: act(({ versionId }: Json) => {
        for (const files of this.files.values()) {
          for (const f of files) {
            const v = f.versions.find((x) => x.id === versionId);
            if (v) return { id: v.id, size: v.size, binary: f.file.binary, masked: f.file.masked, text: f.file.binary ? null : v.text };
          }
        }
        return null;
      }),
      skillGrade: act(({ skillId }: Json) => copy(this.grades.get(text(skillId)) ?? null)),
      gradeSkillDraft: act(({ skillId, replay }: Json) => {
        const draft = this.drafts.get(text(skillId));
        if (!draft) throw refuse('This Skill has no draft to grade.', 'NOT_FOUND');
        const published = this.grades.get(text(skillId));
        const answer = { ...copy(draft), publishedVersionId: draft.publishedVersionId ?? published?.skillVersionId ?? null };
        return replay === true ? answer : { ...answer, runs: [], runCount: 0, excludedRuns: 0 };
      }),
    };
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    return operationName !== undefined && OPERATIONS.has(operationName) ? this.root(operationName) : undefined;
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST agent-guidance/seed': {
        const problems = this.seed(body as AgentGuidanceSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST agent-guidance/fail': {
        const operationName = text(body.operationName);
        if (!OPERATIONS.has(operationName)) return { ok: false, error: `agent guidance does not answer ${operationName || 'that operation'}` };
        const times = typeof body.times === 'number' ? body.times : 1;
        if (times <= 0) this.failures.delete(operationName);
        else this.failures.set(operationName, { times, message: text(body.message) || 'Scripted failure' });
        return { ok: true, value: null };
      }
      case 'GET agent-guidance/state':
        return { ok: true, value: { askNewProjects: this.askNewProjects, computers: this.computers.map((c) => c.id), projects: copy(this.projects), calls: copy(this.calls) } };
      default:
        return undefined;
    }
  }
}
