// Why a queued run has not started: the reasons a runner reports, as the
// pane says them after "Can't start yet: ".
import { TOOL_LABELS, type RunnerTool } from './tools.ts';

const TEXTS: Record<string, (tool: string) => string> = {
  tool_missing: (t) => `${t} isn't installed`,
  missing: (t) => `${t} isn't installed`,
  signed_out: (t) => `${t} isn't signed in`,
  sign_in_expired: (t) => `${t}'s sign-in expired`,
  unsupported_install: (t) => `this ${t} install can't run here`,
  unsafe_install: (t) => `this ${t} install can't run here`,
  unsupported_version: (t) => `this ${t} version isn't supported yet`,
  refused_config: (t) => `${t}'s settings block it`,
  unsafe_folder: () => 'its folder is in a protected location',
  folder_unavailable: () => 'its folder needs repairing',
  auth_mode_unsupported: (t) => `${t}'s sign-in type isn't supported`,
  account_changed: (t) => `${t} signed in as someone else`,
};

const RESUMING = new Set(['resume', 'redirect', 'continue']);
const NEEDS_FIX = new Set(['folder_unavailable', 'refused_config']);

// A reason of the table blocks the start until it is dealt with.
export function isBlockingReason(reason: string | null | undefined): boolean {
  return typeof reason === 'string' && Object.hasOwn(TEXTS, reason);
}

export function reasonNeedsFix(reason: string | null | undefined): boolean {
  return typeof reason === 'string' && NEEDS_FIX.has(reason);
}

// A run in a protected folder can never run as it is.
export function reasonNeverRunsNow(reason: string | null | undefined): boolean {
  return reason === 'unsafe_folder';
}

export function isResumingReason(reason: string | null | undefined): boolean {
  return typeof reason === 'string' && RESUMING.has(reason);
}

export function queuedReasonText(reason: string, tool: RunnerTool): string {
  const text = Object.hasOwn(TEXTS, reason) ? TEXTS[reason] : undefined;
  return text ? text(TOOL_LABELS[tool]) : reason.replace(/_/g, ' ');
}

export function cantStartYet(reason: string, tool: RunnerTool, computer?: string | null): string {
  return `Can't start yet: ${queuedReasonText(reason, tool)}` + (computer ? ` on ${computer}` : '');
}
