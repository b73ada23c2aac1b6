// Keeps the companion program's skills current while a workspace is open:
// at once, every five minutes and when the window gains focus, never two at
// a time and never twice within a minute, unless the network just came back.
import { invoke } from '@ground/platform/index.ts';
import { getApiUrl } from '@data/transport/index.ts';
import { systemClock, type Clock } from './clock.ts';

export const SKILL_SYNC_INTERVAL_MS = 300_000;
export const SKILL_SYNC_MIN_GAP_MS = 60_000;
export const SKILL_SYNC_FAILED = 'Automatic Tarvels Skill sync failed; will retry.';

export interface SkillSyncOptions {
  workspace: string;
  apiUrl?: string;
  clock?: Clock;
  target?: Window;
  isOnline?: () => boolean;
  run?: (workspace: string, apiUrl: string) => Promise<unknown>;
}

export function startSkillSync(options: SkillSyncOptions): () => void {
  const clock = options.clock ?? systemClock;
  const target = options.target ?? window;
  const apiUrl = options.apiUrl ?? getApiUrl();
  const online = options.isOnline ?? (() => navigator.onLine !== false);
  const run = options.run ?? ((workspace, url) => invoke('sync_tarvels_skills', { workspace, apiUrl: url }));
  let running = false;
  let lastStart: number | null = null;
  let stopped = false;

  const attempt = (force: boolean) => {
    if (stopped || running || !online()) return;
    const now = clock.now();
    if (!force && lastStart !== null && now - lastStart < SKILL_SYNC_MIN_GAP_MS) return;
    running = true;
    lastStart = now;
    run(options.workspace, apiUrl)
      .catch(() => console.warn(SKILL_SYNC_FAILED))
      .finally(() => {
        running = false;
      });
  };
  const onFocus = () => attempt(false);
  const onOnline = () => attempt(true);
  target.addEventListener('focus', onFocus);
  target.addEventListener('online', onOnline);
  const timer = clock.setInterval(() => attempt(false), SKILL_SYNC_INTERVAL_MS);
  attempt(false);
  return () => {
    stopped = true;
    clock.clearInterval(timer);
    target.removeEventListener('focus', onFocus);
    target.removeEventListener('online', onOnline);
  };
}
