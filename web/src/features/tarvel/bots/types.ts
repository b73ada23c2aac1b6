// What the bot screens show, in the shapes the service answers.
export interface BotTarvel {
  id: string;
  name: string;
  displayName: string | null;
}

export interface BotOwner {
  id: string;
  displayName: string | null;
  avatarUrl: string | null;
}

export interface BotSkillGrade {
  health: string;
  score: number | null;
  runCount: number;
  excludedRuns: number;
}

export interface BotSkill {
  skillId: string;
  title: string | null;
  viewerCanOpen: boolean;
  grade?: BotSkillGrade | null;
}

export interface BotSchedule {
  dtStartLocal: string;
  timezone: string | null;
  intervalDays: number;
}

export interface BotEventRule {
  kind: string;
  label: string | null;
  detail: string | null;
}

export interface BotRunSummary {
  id: string;
  status: string;
  scheduledFor: string | null;
  startedAt: string | null;
  completedAt: string | null;
}

export interface Bot {
  id: string;
  tarvelId: string;
  tarvel: BotTarvel;
  owner: BotOwner | null;
  name: string;
  summary: string | null;
  actionPrompt: string | null;
  skill: BotSkill | null;
  promptSkillName: string | null;
  revision: number;
  editableDailySchedule: BotSchedule | null;
  event: BotEventRule | null;
  status: string;
  authorizationRequiredReason: string | null;
  timezone: string | null;
  nextRunAt: string | null;
  recentRunStatuses: readonly string[];
  latestRun: BotRunSummary | null;
  viewerCanDelete: boolean;
}

export interface BotsPage {
  totalCount: number;
  bots: Bot[];
  endCursor: string | null;
  hasNextPage: boolean;
}

export interface BotRun {
  id: string;
  status: string;
  failureKind: string | null;
  failureMessage: string | null;
  scheduledFor: string | null;
  startedAt: string | null;
  completedAt: string | null;
  toolCalls: readonly { id: string; toolName: string; status: string | null }[];
}

export interface BotDefinition {
  id: string;
  revision: number;
  name: string;
  summary: string | null;
  actionPrompt: string | null;
  dailySchedule: { dtStartLocal: string; timezone: string; intervalDays: number } | null;
}

export type UpdateAnswer =
  | { status: 'SAVED'; bot: Bot }
  | { status: 'CONFLICT'; bot: Bot }
  | { status: 'NOT_FOUND' }
  | { status: 'INVALID'; message: string | null };

export interface ToolTrigger {
  id: string;
  functionId: string;
  functionTitle: string;
  kind: string;
  description: string | null;
  status: string;
  lastRunAt: string | null;
  lastRunStatus: string | null;
  viewerCanDelete: boolean;
}

export interface TableSync {
  id: string;
  status: string;
  pauseReason: string | null;
  healthy: boolean;
  adapterId: string;
  adapterName: string;
  operationName: string;
  tableId: string;
  tableName: string;
  intervalMinutes: number | null;
  lastSyncedAt: string | null;
  lastFailedAt: string | null;
  nextSyncAt: string | null;
}

export interface TarvelTool {
  id: string;
  title: string;
  kind: string;
  description: string | null;
}

export interface BotsService {
  loadBots(tarvelId: string, page: { first: number; after: string | null; mine?: boolean }): Promise<BotsPage>;
  countMine(tarvelId: string): Promise<number>;
  // Null when the bot is gone or not the viewer's to see.
  loadBot(id: string): Promise<Bot | null>;
  loadRuns(triggerId: string, first: number): Promise<BotRun[]>;
  setPaused(id: string, paused: boolean): Promise<Bot>;
  update(definition: BotDefinition): Promise<UpdateAnswer>;
  remove(id: string): Promise<void>;
  moveToSkill(id: string): Promise<{ bot: Bot; draftSkillMade: boolean }>;
  loadToolTriggers(tarvelId: string): Promise<ToolTrigger[]>;
  setToolTriggerPaused(id: string, paused: boolean): Promise<void>;
  removeToolTrigger(id: string): Promise<void>;
  loadAppsData(tarvelId: string): Promise<{ syncs: TableSync[]; tools: TarvelTool[] }>;
  // Calls back whenever the tarvel's bots change; answers the stop.
  watch(tarvelId: string, onChange: () => void): () => void;
}
