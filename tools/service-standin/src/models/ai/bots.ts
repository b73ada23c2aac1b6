// A tarvel's bots (AI triggers) as the service keeps them: paged lists, all
// or the viewer's own; a definition's revision grows with every saved edit
// and a save against an older one is answered CONFLICT with the bot as it is
// now; runs, tool triggers, table syncs and the tarvel's tools. Every change
// to a bot is pushed to the tarvel's bot subscriptions.
//
// Control routes: `POST bots/seed` (the seed section), `POST bots/change`
// ({id, name?, summary?, actionPrompt?}: an edit made elsewhere, which moves
// the revision on) and `GET bots`.
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;
type Push = (operationName: string, data: unknown, accept: (variables: Json | undefined) => boolean) => number;

const OPERATIONS = new Set([
  'useTarvelAiTriggersQuery',
  'useTarvelAiTriggersMineQuery',
  'useTarvelAiTriggerRunsQuery',
  'useTarvelAiTriggerSkillQuery',
  'useTarvelAiTriggersSetPausedMutation',
  'useTarvelAiTriggersUpdateSettingsMutation',
  'useTarvelAiTriggersDeleteMutation',
  'useTarvelAiTriggerSkillMoveMutation',
  'useTarvelFunctionTriggersQuery',
  'useTarvelFunctionTriggersSetPausedMutation',
  'useTarvelFunctionTriggersDeleteMutation',
  'tarvelAppsDataOperationsQuery',
]);
const UPDATED = 'useTarvelAiTriggersUpdatedSubscription';
const MINE_UPDATED = 'useTarvelAiTriggersMineUpdatedSubscription';

export const BOT_MISSING = 'There is no such bot.';
export const TOOL_TRIGGER_MISSING = 'There is no such tool trigger.';

export interface BotsSeed {
  bots?: Json[];
  runs?: Json[];
  functionTriggers?: Json[];
  tableSyncs?: Json[];
  tools?: Json[];
}

const SEED_LISTS: [keyof BotsSeed, string][] = [
  ['bots', 'TarvelAiTrigger'],
  ['runs', 'TarvelAiTriggerRun'],
  ['functionTriggers', 'TarvelFunctionTrigger'],
  ['tableSyncs', 'TarvelRecordSync'],
  ['tools', 'TarvelTool'],
];

const list = (value: unknown): Json[] => (Array.isArray(value) ? value.filter(isRecord) : []);
const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const copy = <T>(value: T): T => structuredClone(value);
const refusal = (message: string) => new GraphQLError(message, { extensions: { code: 'FAILED_PRECONDITION' } });

export function botsSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  const keys = SEED_LISTS.map(([key]) => key).join(', ');
  if (!isRecord(section)) return [{ path: 'bots', expected: 'an object', message: `bots: expected {${keys}}` }];
  const problems: FixtureProblem[] = [];
  for (const key of Object.keys(section)) {
    if (!SEED_LISTS.some(([k]) => k === key)) problems.push({ path: `bots.${key}`, expected: keys, message: `bots.${key}: not part of the section (${keys})` });
  }
  for (const [key, type] of SEED_LISTS) {
    const value = section[key];
    if (value !== undefined && !Array.isArray(value)) problems.push({ path: `bots.${key}`, expected: 'a list', message: `bots.${key}: expected a list` });
    list(value).forEach((record, i) => {
      problems.push(...checker.checkRecord(type, record, `bots.${key}[${i}]`));
      if (text(record.id) === '') problems.push({ path: `bots.${key}[${i}].id`, expected: 'an id', message: `bots.${key}[${i}]: needs an id` });
    });
  }
  return problems;
}

const LOCAL = /^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}$/;

// What is wrong with a definition, in the service's words; null when none.
function definitionProblem(bot: Json, input: Json): string | null {
  if (text(input.name).trim() === '') return 'A bot needs a name.';
  const schedule = input.dailySchedule;
  if (schedule === null || schedule === undefined) return null;
  if (!isRecord(schedule)) return 'The schedule is not readable.';
  if (!bot.editableDailySchedule) return 'This bot starts on an event; its schedule cannot be set here.';
  const days = schedule.intervalDays;
  if (typeof days !== 'number' || !Number.isInteger(days) || days < 1 || days > 30) return 'A schedule runs every 1 to 30 days.';
  if (!LOCAL.test(text(schedule.dtStartLocal))) return 'A schedule starts at a local date and time with seconds.';
  if (text(schedule.timezone).trim() === '') return 'A schedule needs a time zone.';
  return null;
}

export class BotsModel implements StandinModel {
  private bots = new Map<string, Json>();
  private runs: Json[] = [];
  private functionTriggers = new Map<string, Json>();
  private tableSyncs: Json[] = [];
  private tools: Json[] = [];
  private next = 1;

  constructor(
    private readonly viewer: () => Json,
    private readonly push: Push,
  ) {}

  reset(): void {
    this.bots.clear();
    this.runs = [];
    this.functionTriggers.clear();
    this.tableSyncs = [];
    this.tools = [];
    this.next = 1;
  }

  seed(seed: BotsSeed | undefined): string[] {
    const problems: string[] = [];
    for (const bot of list(seed?.bots)) {
      const id = text(bot.id);
      if (id === '' || text(bot.tarvelId) === '') {
        problems.push(`bots.bots: ${id || 'a bot'} needs an id and a tarvel id`);
        continue;
      }
      // A seed names what it cares about; the rest reads as the service's defaults.
      this.bots.set(id, {
        tarvel: { id: bot.tarvelId, name: 'Tarvel', displayName: null, color: null, icon: null },
        owner: null,
        name: 'Bot',
        summary: null,
        actionPrompt: null,
        skill: null,
        promptSkillName: null,
        revision: 1,
        editableDailySchedule: null,
        event: null,
        status: 'ACTIVE',
        authorizationRequiredReason: null,
        timezone: null,
        nextRunAt: null,
        recentRunStatuses: [],
        latestRun: null,
        viewerCanDelete: true,
        ...copy(bot),
      });
    }
    this.runs.push(
      ...list(seed?.runs).map((run) => ({ failureKind: null, failureMessage: null, scheduledFor: null, startedAt: null, completedAt: null, toolCalls: [], ...copy(run) })),
    );
    for (const trigger of list(seed?.functionTriggers)) {
      this.functionTriggers.set(text(trigger.id), { description: null, status: 'ACTIVE', lastRunAt: null, lastRunStatus: null, viewerCanDelete: true, ...copy(trigger) });
    }
    this.tableSyncs.push(
      ...list(seed?.tableSyncs).map((sync) => ({ pauseReason: null, healthy: true, intervalMinutes: null, lastSyncedAt: null, lastFailedAt: null, nextSyncAt: null, ...copy(sync) })),
    );
    this.tools.push(...list(seed?.tools).map((tool) => ({ description: null, ...copy(tool) })));
    return problems;
  }

  private bot(id: string): Json {
    const bot = this.bots.get(id);
    if (!bot) throw refusal(BOT_MISSING);
    return bot;
  }

  private changed(bot: Json): void {
    const tarvelId = text(bot.tarvelId);
    const change = { tarvelId, triggerId: bot.id };
    this.push(UPDATED, { tarvelAiTriggersUpdated: change }, (variables) => variables?.tarvelId === tarvelId);
    if (this.isMine(bot)) this.push(MINE_UPDATED, { tarvelAiTriggersMineUpdated: change }, (variables) => variables?.tarvelId === tarvelId);
  }

  private isMine(bot: Json): boolean {
    const owner = bot.owner;
    return isRecord(owner) && owner.id === this.viewer().id;
  }

  // Cursors are positions in the tarvel's list, oldest first.
  private page(args: Json): Json {
    const all = [...this.bots.values()].filter((b) => b.tarvelId === args.tarvelId && (args.ownership !== 'MINE' || this.isMine(b)));
    const first = typeof args.first === 'number' && args.first > 0 ? args.first : 0;
    const cursor = text(args.after);
    const start = cursor.startsWith('bots:') ? Number(cursor.slice(5)) + 1 : 0;
    const slice = all.slice(start, start + first);
    const edges = slice.map((node, i) => ({ cursor: `bots:${start + i}`, node: copy(node) }));
    return {
      totalCount: all.length,
      edges,
      pageInfo: { hasNextPage: start + slice.length < all.length, endCursor: edges.at(-1)?.cursor ?? null },
    };
  }

  private update(input: Json): Json {
    const bot = this.bots.get(text(input.id));
    if (!bot) return { status: 'NOT_FOUND', trigger: null, message: BOT_MISSING };
    if (input.revision !== bot.revision) return { status: 'CONFLICT', trigger: copy(bot), message: null };
    const problem = definitionProblem(bot, input);
    if (problem) return { status: 'INVALID', trigger: null, message: problem };
    bot.name = text(input.name).trim();
    bot.summary = typeof input.summary === 'string' ? input.summary : null;
    bot.actionPrompt = typeof input.actionPrompt === 'string' ? input.actionPrompt : null;
    if (isRecord(input.dailySchedule)) {
      bot.editableDailySchedule = copy(input.dailySchedule);
      bot.timezone = input.dailySchedule.timezone;
    }
    bot.revision = (bot.revision as number) + 1;
    this.changed(bot);
    return { status: 'SAVED', trigger: copy(bot), message: null };
  }

  private setPaused(id: string, paused: boolean): Json {
    const bot = this.bot(id);
    bot.status = paused ? 'PAUSED' : 'ACTIVE';
    this.changed(bot);
    return copy(bot);
  }

  private remove(id: string): Json {
    const bot = this.bot(id);
    if (bot.viewerCanDelete !== true) throw refusal('Only the bot’s owner or a Tarvel admin can delete it.');
    this.bots.delete(id);
    this.runs = this.runs.filter((r) => r.triggerId !== id);
    this.changed(bot);
    return { id };
  }

  // A prompt that names a skill runs that skill; any other prompt becomes a
  // draft skill, and the bot waits, paused, until the skill is published.
  private moveToSkill(id: string): Json {
    const bot = this.bot(id);
    if (bot.skill) throw refusal('This bot already runs a Skill.');
    const named = text(bot.promptSkillName);
    if (named !== '') {
      bot.skill = { skillId: 'skl_' + named.toLowerCase().replace(/[^a-z0-9]+/g, '_'), title: named, viewerCanOpen: true, grade: null };
    } else {
      bot.skill = { skillId: `skl_standin_${this.next++}`, title: text(bot.name), viewerCanOpen: true, grade: null };
      bot.status = 'PAUSED';
    }
    bot.promptSkillName = null;
    bot.revision = (bot.revision as number) + 1;
    this.changed(bot);
    return { trigger: copy(bot), draftSkillMade: named === '' };
  }

  private functionTrigger(id: string): Json {
    const trigger = this.functionTriggers.get(id);
    if (!trigger) throw refusal(TOOL_TRIGGER_MISSING);
    return trigger;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      tarvelAiTriggers: (args: Json) => this.page(args),
      tarvelAiTrigger: ({ id }: { id: string }) => (this.bots.has(id) ? copy(this.bots.get(id)) : null),
      tarvelAiTriggerRuns: ({ triggerId, first }: { triggerId: string; first: number }) =>
        this.runs
          .filter((r) => r.triggerId === triggerId)
          .sort((a, b) => text(b.scheduledFor ?? b.startedAt).localeCompare(text(a.scheduledFor ?? a.startedAt)))
          .slice(0, Math.max(0, first))
          .map(copy),
      setTarvelAiTriggerPaused: ({ id, paused }: { id: string; paused: boolean }) => this.setPaused(id, paused),
      updateTarvelAiTriggerDefinition: ({ input }: { input: Json }) => this.update(input),
      deleteTarvelAiTrigger: ({ id }: { id: string }) => this.remove(id),
      moveTarvelAiTriggerToSkill: ({ id }: { id: string }) => this.moveToSkill(id),
      tarvelFunctionTriggers: ({ tarvelId }: { tarvelId: string }) => [...this.functionTriggers.values()].filter((t) => t.tarvelId === tarvelId).map(copy),
      setTarvelFunctionTriggerPaused: ({ id, paused }: { id: string; paused: boolean }) => {
        const trigger = this.functionTrigger(id);
        trigger.status = paused ? 'PAUSED' : 'ACTIVE';
        return copy(trigger);
      },
      deleteTarvelFunctionTrigger: ({ id }: { id: string }) => {
        if (this.functionTrigger(id).viewerCanDelete !== true) throw refusal('Only a Tarvel admin can delete this tool trigger.');
        this.functionTriggers.delete(id);
        return { id };
      },
      tarvelTableSyncs: ({ tarvelId }: { tarvelId: string }) => this.tableSyncs.filter((s) => s.tarvelId === tarvelId).map(copy),
      tarvelTools: ({ tarvelId }: { tarvelId: string }) => this.tools.filter((t) => t.tarvelId === tarvelId).map(copy),
    };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'GET bots':
        return { ok: true, value: { bots: [...this.bots.values()].map(copy), functionTriggers: [...this.functionTriggers.values()].map(copy) } };
      case 'POST bots/seed': {
        const problems = this.seed(body as BotsSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: null };
      }
      case 'POST bots/change': {
        const bot = this.bots.get(text(body.id));
        if (!bot) return { ok: false, error: 'no such bot' };
        for (const field of ['name', 'summary', 'actionPrompt'] as const) if (typeof body[field] === 'string') bot[field] = body[field];
        bot.revision = (bot.revision as number) + 1;
        this.changed(bot);
        return { ok: true, value: copy(bot) };
      }
      default:
        return undefined;
    }
  }
}
