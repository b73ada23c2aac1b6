// "Send to…": which hand-offs a task offers, and handing it to a tool on
// this computer with the texts each outcome shows.
import { buildAiTaskPrompt } from '@features/ai/skills/index.ts';
import { buildHandoffLink, HANDOFF_TARGETS, isAbsoluteFolder, launchHandoffLink, type HandoffTarget, type LaunchPorts } from '@features/ai/your-ai/index.ts';
import { serviceToolName } from './ai.ts';
import type { TodoItem } from './types.ts';

export const SEND_TEXTS = {
  menu: 'Send to…',
  done: 'This task is done',
  running: 'An AI session is working on it',
  thisComputer: 'Fresh conversation on this computer',
  fresh: 'Fresh conversation',
  workerDetail: 'Takes read-only work only',
  leave: 'Leave for a related session',
  leaveDetail: 'Offered when your AI works on something related',
  copyPrompt: 'Copy prompt',
  copyPromptDetail: 'Paste it into any AI',
  sendFailed: "Couldn't send this task to your AI.",
  opened: 'Review it there and send it. It\'s copied too, if it opened without it.',
  copiedInstead: 'Copied instead',
  left: 'Left for a related session',
  leftDetail: 'Offered when your AI works on something related.',
  leaveFailed: "Couldn't leave this for your AI.",
  promptCopied: 'Prompt copied',
  promptCopyFailed: "Couldn't copy the prompt",
  linkCopied: 'Link copied',
  linkCopyFailed: "Couldn't copy the link",
} as const;

export interface PromptTarvelOfTask {
  id: string;
  name: string;
}

// The task's prompt, or null where none can be built (the menu is not offered).
export function taskPrompt(item: Pick<TodoItem, 'id' | 'title'>, tarvel: PromptTarvelOfTask, origin?: string): string | null {
  try {
    return buildAiTaskPrompt({ tarvel: { id: tarvel.id, name: tarvel.name }, taskId: item.id, title: item.title, origin });
  } catch {
    return null;
  }
}

// Why sending is disabled, or null while it is open.
export function sendBlocked(item: Pick<TodoItem, 'completed' | 'status' | 'aiStatus'>): string | null {
  if (item.completed || item.status === 'completed') return SEND_TEXTS.done;
  if (item.aiStatus === 'running') return SEND_TEXTS.running;
  return null;
}

export interface SendWorker {
  installationKey: string;
  name: string;
}

export type SendEntry =
  | { kind: 'tool'; target: HandoffTarget; title: string; detail: string }
  | { kind: 'worker'; installationKey: string; title: string; detail: string; disabled: true }
  | { kind: 'leave'; title: string; detail: string }
  | { kind: 'copy'; title: string; detail: string };

// The menu's entries: the recently used tool first, as "My AI".
export function sendEntries(targets: readonly HandoffTarget[], recent: HandoffTarget | null, workers: readonly SendWorker[]): SendEntry[] {
  const mine = recent && targets.includes(recent) ? recent : (targets[0] ?? null);
  const entries: SendEntry[] = [];
  if (mine) entries.push({ kind: 'tool', target: mine, title: `My AI · ${HANDOFF_TARGETS[mine].label}`, detail: SEND_TEXTS.thisComputer });
  for (const target of targets) if (target !== mine) entries.push({ kind: 'tool', target, title: HANDOFF_TARGETS[target].label, detail: SEND_TEXTS.fresh });
  for (const w of workers) entries.push({ kind: 'worker', installationKey: w.installationKey, title: `Worker on ${w.name}`, detail: SEND_TEXTS.workerDetail, disabled: true });
  entries.push({ kind: 'leave', title: SEND_TEXTS.leave, detail: SEND_TEXTS.leaveDetail });
  entries.push({ kind: 'copy', title: SEND_TEXTS.copyPrompt, detail: SEND_TEXTS.copyPromptDetail });
  return entries;
}

// The service's names for the tools it tells apart; the rest go to any session.
const TOOL_TARGETS = new Set<HandoffTarget>(['codex', 'claude_code', 'cursor']);

export function serviceNameOf(target: HandoffTarget): string {
  return target === 'claude' ? 'claude-chat' : serviceToolName(target);
}

export type SendTarget = { kind: 'tool'; tool: string } | { kind: 'any_session' };

export function sendTargetOf(target: HandoffTarget): SendTarget {
  return TOOL_TARGETS.has(target) ? { kind: 'tool', tool: serviceNameOf(target) } : { kind: 'any_session' };
}

// The folder handed along: the tarvel's own linked coding folder, only when
// it is a full path.
export function workingFolder(folders: readonly { rootDir: string; stale: boolean; linkedWorktree: boolean }[], projectFolder: string | null = null): string | null {
  const own = folders.find((f) => !f.stale && !f.linkedWorktree)?.rootDir ?? projectFolder;
  return own && isAbsoluteFolder(own) ? own : null;
}

export type SendReason = 'too_long' | 'secret_in_prompt' | 'unverified' | 'other';

export interface SendResult {
  ok: boolean;
  title: string;
  description: string | null;
}

export function copiedInsteadText(reason: SendReason, label: string): string {
  switch (reason) {
    case 'too_long':
      return `The prompt is too long to open in ${label}. Paste it there.`;
    case 'secret_in_prompt':
      return 'The prompt looks like it holds a secret, so it was not put in a link. Paste it yourself.';
    case 'unverified':
      return `${label} may reuse an open conversation. Paste it into a new one.`;
    case 'other':
      return `Couldn't open ${label}. Paste the prompt there.`;
  }
}

export interface SendPorts extends LaunchPorts {
  copy(text: string): Promise<void>;
  send(target: SendTarget): Promise<void>;
  markLaunched(tool: string): Promise<void>;
}

// Choosing a tool: the prompt is copied at once, so it is at hand whatever
// becomes of the link; the service learns where the task went, and that a
// draft opened once it did.
export async function sendToTool(target: HandoffTarget, input: { prompt: string; folder: string | null }, ports: SendPorts): Promise<SendResult> {
  const spec = HANDOFF_TARGETS[target];
  await ports.copy(input.prompt.trim()).catch(() => undefined);
  const link = buildHandoffLink(target, input);
  try {
    await ports.send(sendTargetOf(target));
  } catch {
    return { ok: false, title: SEND_TEXTS.sendFailed, description: null };
  }
  let reason: SendReason;
  if (!link.ok) reason = link.reason === 'too_long' || link.reason === 'secret_in_prompt' ? link.reason : 'other';
  else if (!spec.verified && ports.surface === 'desktop') reason = 'unverified';
  else {
    const launched = await launchHandoffLink(link.url, ports);
    if (launched.kind === 'opened') {
      await ports.markLaunched(serviceNameOf(target)).catch(() => undefined);
      return { ok: true, title: `Draft opened in ${spec.label}`, description: SEND_TEXTS.opened };
    }
    reason = 'other';
  }
  return { ok: true, title: SEND_TEXTS.copiedInstead, description: copiedInsteadText(reason, spec.label) };
}
