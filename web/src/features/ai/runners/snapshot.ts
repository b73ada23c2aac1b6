// Reading the desktop's set-up answers; nothing of them is trusted as it is.
import type { SetupPlan, SetupStep } from './fixes.ts';
import { RUNNER_TOOLS, type RunnerTool } from './tools.ts';

export type SetupStatus = 'running' | 'succeeded' | 'failed' | 'cancelled';

export interface SetupSnapshot {
  status: SetupStatus;
  lines: string[];
  signInUrl: string | null;
  message: string | null;
  endedAtMs: number | null;
}

export interface KnownOperation {
  operationId: string;
  tool: RunnerTool;
  step: SetupStep;
  seq: number;
  snapshot: SetupSnapshot;
}

const STATUSES = ['running', 'succeeded', 'failed', 'cancelled'];
const STEPS = ['install', 'update', 'signin', 'signin_console', 'signin_sso'];

type Loose = Record<string, unknown>;
const isRecord = (v: unknown): v is Loose => typeof v === 'object' && v !== null && !Array.isArray(v);

export function isHttpsUrl(value: unknown): value is string {
  if (typeof value !== 'string') return false;
  try {
    return new URL(value).protocol === 'https:';
  } catch {
    return false;
  }
}

// Text lines only, a sign-in page only on https, and an end time no later
// than now (none while running).
export function readSnapshot(value: unknown, now: number): SetupSnapshot | null {
  if (!isRecord(value) || typeof value.status !== 'string' || !STATUSES.includes(value.status) || !Array.isArray(value.lines)) return null;
  const status = value.status as SetupStatus;
  const ended = value.endedAtMs;
  return {
    status,
    lines: value.lines.filter((l): l is string => typeof l === 'string'),
    signInUrl: isHttpsUrl(value.signInUrl) ? value.signInUrl : null,
    message: typeof value.message === 'string' && value.message !== '' ? value.message : null,
    endedAtMs: status !== 'running' && typeof ended === 'number' && Number.isFinite(ended) && ended <= now ? ended : null,
  };
}

export function readKnownOperation(value: unknown, now: number): KnownOperation | null {
  if (!isRecord(value)) return null;
  const { operationId, tool, step, seq } = value;
  if (typeof operationId !== 'string' || operationId === '') return null;
  if (typeof tool !== 'string' || !(RUNNER_TOOLS as readonly string[]).includes(tool)) return null;
  if (typeof step !== 'string' || !STEPS.includes(step)) return null;
  if (typeof seq !== 'number' || !Number.isSafeInteger(seq)) return null;
  const snapshot = readSnapshot(value, now);
  if (!snapshot) return null;
  return { operationId, tool: tool as RunnerTool, step: step as SetupStep, seq, snapshot };
}

export function readPlan(value: unknown): SetupPlan | null {
  if (!isRecord(value) || typeof value.available !== 'boolean' || !isHttpsUrl(value.docsUrl)) return null;
  const command = typeof value.command === 'string' && value.command.trim() !== '' ? value.command : null;
  if (value.available && command === null) return null;
  return {
    available: value.available,
    command: value.available ? command : null,
    source: value.available && typeof value.source === 'string' ? value.source : null,
    docsUrl: value.docsUrl,
  };
}
