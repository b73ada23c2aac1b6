// The desktop coding-folders controller as its screens see it: this
// computer's tarvel roots, their health, and every folder operation. One
// controller per workspace window; in a browser there is none.

export type ToolId = 'claude' | 'codex' | 'cursor' | 'copilot' | 'gemini';

export interface HealthIssue {
  scope: string;
  scopeRoot: string;
  tool: string;
  code: string;
  fingerprint: string;
  autoRepair: boolean;
  actions: string[];
  detail: string | null;
  affectedFolders: string[];
  observedAt: string | null;
  // Added by the controller.
  lastObserved?: boolean;
  ignored?: boolean;
  repairError?: string | null;
}

export interface LocalRoot {
  rootDir: string;
  displayName?: string | null;
  workspace?: string | null;
  tarvelId?: string | null;
  bindingId?: string | null;
  codeSourceId?: string | null;
  repositorySubpath?: string | null;
  bindingRevision?: number | null;
  stale?: boolean;
  statusIssue?: string | null;
  healthIssues?: HealthIssue[];
  codexHookHealth?: { status: 'needs_setup' | 'needs_review' | 'unavailable' | string } | null;
  enabledTools?: string[];
  integrationsExplicit?: boolean;
  linkedWorktree?: boolean;
  inheritedFromRootDir?: string | null;
  bindingScope?: string | null;
  codexNetworkAccessOptOut?: boolean;
  installSkills?: boolean;
  generalGuidance?: boolean;
}

// What check_cli_status answers.
export interface CliStatus {
  cliAvailable: boolean;
  cliInstalled: boolean;
  cliBroken: boolean;
  installState: string;
  repairAction: string;
  warning?: string | null;
  automaticInstallError?: string | null;
  [key: string]: unknown;
}

export interface AgentContextSkill {
  name: string;
  path: string;
  kind: 'skill' | 'command';
  description: string | null;
}
export interface AgentContextRoot {
  rootDir: string;
  tarvelId: string | null;
  repository: { repositoryFingerprint: string; displayName: string; webUrl: string | null } | null;
  skills: AgentContextSkill[];
}

export interface WorkspaceTarvel {
  id: string;
  name: string;
  routeName: string;
  color: string | null;
  icon: string | null;
  isPrivate: boolean;
}

// The folder settings' answers (init preview and apply).
export interface FolderAnswers {
  tarvelId: string;
  publishRepository: true;
  remoteName?: string;
  enabledTools: string[];
  codexNetworkAccess: 'default' | 'preserve';
  codexCommandAccess?: 'enable' | 'disable';
  installSkills: boolean;
  generalGuidance: boolean;
  bindingScope: string;
}

export interface InitChange {
  action: string;
  path: string;
  scope: string;
}
export interface InitPreview {
  changes: InitChange[];
  warnings: string[];
}
export interface InitApplied {
  integrationResults: { rootDir: string; error: string | null }[];
  warnings: string[];
}

export interface FolderResult {
  rootDir: string;
  repaired?: boolean;
  approved?: boolean;
  error?: string | null;
}

export interface LinkAnswer {
  // The folder actually linked.
  root: string;
}
export interface RelocatePlan {
  tarvelId: string;
  fromFolderKey: string;
  toFolderKey: string;
}
export interface PreparedRepository {
  rootDir: string;
  remoteName: string;
  action: string;
}
export interface SetupFolderSuggestions {
  newFolder: { path: string; exists: boolean };
  notes: { path: string; exists: boolean }[];
}
// A failed native call whose answer carried a code: `code` and `message`
// (and `cleanedUp` for a clone).
export interface FolderCommandError extends Error {
  code: string;
  cleanedUp?: boolean;
}

export interface DeviceRecord {
  installationKey: string;
  [key: string]: unknown;
}

export interface CodingFoldersState {
  workspace: string;
  roots: LocalRoot[];
  codexCommandAccess: string;
  codexNetworkOptOut: boolean;
  tarvels: WorkspaceTarvel[];
  loading: boolean;
  error: string | null;
  cliStatus: CliStatus | null;
  agentContext: AgentContextRoot[] | null;
  // One pending request to open a root's settings.
  editRequest: { requestId: string; rootDir: string } | null;
  // One pending request to start adding a folder (an address's `addFolder`).
  addRequest?: { requestId: string } | null;
}

export interface CodingFoldersController {
  getState(): CodingFoldersState;
  subscribe(listener: () => void): () => void;

  // The folder picker ("Choose a coding folder"); null when none was chosen.
  pickFolder(): Promise<string | null>;
  inspectFolder(rootDir: string): Promise<LocalRoot>;
  reload(): Promise<void>;
  refreshCodexHookHealth(): Promise<void>;
  requestAgentContext(): Promise<AgentContextRoot[] | null>;
  repositoryClone: {
    inspect(input: { destinationDir: string; repositoryFingerprint: string }): Promise<'matches' | 'empty' | 'mismatch'>;
    prepare(input: { destinationDir: string; cloneUrl: string; repositoryFingerprint: string; repositorySubpath: string | null }): Promise<PreparedRepository>;
  };
  linkFolder(input: { rootDir: string; tarvelId: string; repository: string; tools: string[] }): Promise<LinkAnswer>;
  relocateFolder(input: { from: string; to: string; plan: boolean }): Promise<RelocatePlan>;
  relocateWaitingRuns(input: { tarvelId: string; fromFolderKey: string; toFolderKey: string }): Promise<number>;
  approveCodexHooks(rootDirs: string[]): Promise<FolderResult[]>;
  repairCodexHooks(rootDirs: string[], options?: { codexNetworkAccess?: 'enable' | 'preserve'; preserveCommandAccess?: true }): Promise<FolderResult[]>;
  repairFolderIssue(rootDirs: string[], tool: string, code: string): Promise<FolderResult[]>;
  setIssueIgnored(issue: HealthIssue, ignored: boolean): Promise<void>;
  disableCodex(rootDir: string): Promise<FolderResult[]>;
  retryCli(): Promise<void>;
  backupAndReplaceCli(): Promise<void>;
  previewInit(rootDir: string, answers: FolderAnswers): Promise<InitPreview>;
  applyInit(rootDir: string, answers: FolderAnswers): Promise<InitApplied>;
  previewUninit(rootDir: string): Promise<InitPreview>;
  applyUninit(rootDir: string): Promise<void>;
  suggestSetupFolders(folderName: string): Promise<SetupFolderSuggestions>;
  createSetupFolder(folderName: string): Promise<string>;
  // Asks the folder list to open a root's settings (the needs-you "Choose
  // Tarvel" action and `addFolder` requests).
  requestEdit(rootDir: string): void;
  clearEditRequest(requestId: string): void;
  // Asks the folder list to start adding a folder, once.
  requestAdd?(): void;
  clearAddRequest?(requestId: string): void;
  // This computer's device record, read once per page (again after a failure).
  device(): Promise<DeviceRecord | null>;
  // The home folder, for showing paths under it from "~"; null when unknown.
  homeDir(): Promise<string | null>;
  // First tarvels: the program's answers as they come (`first_tarvels_candidates`
  // and `first_tarvels_make` with the window's workspace and API address);
  // the screens read them.
  firstTarvelsCandidates(): Promise<unknown>;
  firstTarvelsMake(input: { rootDir: string; name: string }): Promise<unknown>;
}
