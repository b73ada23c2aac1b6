// A bots service whose answers a test hands over one by one, and bots to
// answer with.
import { act } from 'react';
import type { Bot, BotsPage, BotsService } from './types.ts';

export const bot = (id: string, over: Partial<Bot> = {}): Bot => ({
  id,
  tarvelId: 'tarvel_launch',
  tarvel: { id: 'tarvel_launch', name: 'launch-plan', displayName: 'Launch plan' },
  owner: null,
  name: 'Bot ' + id,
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
  ...over,
});
export const page = (bots: Bot[], more = false): BotsPage => ({ totalCount: bots.length, bots, endCursor: more ? 'c1' : null, hasNextPage: more });

// A service whose answers the test hands over one by one.
export function fakeService() {
  const pending: { name: string; args: unknown[]; resolve(v: unknown): void; reject(e: unknown): void }[] = [];
  const watchers: (() => void)[] = [];
  const call = (name: string) => (...args: unknown[]) => new Promise((resolve, reject) => pending.push({ name, args, resolve, reject }));
  const service = {
    loadBots: call('loadBots'),
    countMine: call('countMine'),
    loadBot: call('loadBot'),
    loadRuns: call('loadRuns'),
    setPaused: call('setPaused'),
    update: call('update'),
    remove: call('remove'),
    moveToSkill: call('moveToSkill'),
    loadToolTriggers: call('loadToolTriggers'),
    setToolTriggerPaused: call('setToolTriggerPaused'),
    removeToolTrigger: call('removeToolTrigger'),
    loadAppsData: call('loadAppsData'),
    watch: (_tarvelId: string, onChange: () => void) => {
      watchers.push(onChange);
      return () => watchers.splice(watchers.indexOf(onChange), 1);
    },
  } as unknown as BotsService;
  const take = (name: string) => {
    const index = pending.findIndex((p) => p.name === name);
    if (index < 0) throw new Error('nothing asked for ' + name + ' (asked: ' + pending.map((p) => p.name).join(', ') + ')');
    return pending.splice(index, 1)[0]!;
  };
  return {
    service,
    answer: async (name: string, value: unknown) => {
      const call = take(name);
      await act(async () => call.resolve(value));
      return call.args;
    },
    fail: async (name: string, error: unknown) => {
      const call = take(name);
      await act(async () => call.reject(error));
      return call.args;
    },
    asked: (name: string) => pending.filter((p) => p.name === name).length,
    change: async () => act(async () => watchers.forEach((w) => w())),
  };
}

