// Links that open a prompt as a new draft in an AI app outside Tarvels.
import { encodeComponent, folderFileUri, isAbsoluteFolder } from './encode.ts';
import { looksLikeSecret } from './secrets.ts';

export type HandoffTarget = 'codex' | 'claude_code' | 'claude' | 'vscode' | 'cursor';

export interface HandoffTargetSpec {
  target: HandoffTarget;
  label: string;
  base: string;
  promptParam: string;
  folderParam: string | null;
  // In code points of the trimmed prompt; null: no limit of its own.
  promptLimit: number | null;
  linkLimit: number;
  // The desktop's opener verifies this link base; the others are offered
  // only where unverified targets are allowed.
  verified: boolean;
}

// The Claude chat base is the very prefix the desktop's opener accepts.
export const CLAUDE_CHAT_BASE = 'claude://claude.ai/new?';

export const HANDOFF_TARGETS: Record<HandoffTarget, HandoffTargetSpec> = {
  codex: { target: 'codex', label: 'Codex', base: 'codex://new?', promptParam: 'prompt', folderParam: 'path', promptLimit: null, linkLimit: 8_000, verified: true },
  claude_code: { target: 'claude_code', label: 'Claude Code', base: 'claude://code/new?', promptParam: 'q', folderParam: 'folder', promptLimit: 14_000, linkLimit: 32_000, verified: true },
  claude: { target: 'claude', label: 'Claude', base: CLAUDE_CHAT_BASE, promptParam: 'q', folderParam: null, promptLimit: 14_000, linkLimit: 32_000, verified: true },
  vscode: { target: 'vscode', label: 'VS Code', base: 'vscode://agents/new?', promptParam: 'prompt', folderParam: 'workspace', promptLimit: null, linkLimit: 32_000, verified: true },
  cursor: { target: 'cursor', label: 'Cursor', base: 'cursor://anysphere.cursor-deeplink/prompt?', promptParam: 'text', folderParam: null, promptLimit: null, linkLimit: 10_000, verified: false },
};

export function offeredTargets(options: { allowUnverified: boolean }): HandoffTarget[] {
  return (Object.keys(HANDOFF_TARGETS) as HandoffTarget[]).filter((t) => options.allowUnverified || HANDOFF_TARGETS[t].verified);
}

export type LinkRefusal = 'empty_prompt' | 'secret_in_prompt' | 'too_long' | 'folder_not_absolute';
export type LinkResult = { ok: true; url: string } | { ok: false; reason: LinkRefusal };

function codePoints(text: string): number {
  let n = 0;
  for (const _ of text) n++;
  return n;
}

export function buildHandoffLink(target: HandoffTarget, input: { prompt: string; folder?: string | null }): LinkResult {
  const entry = HANDOFF_TARGETS[target];
  const prompt = input.prompt.trim();
  if (prompt === '') return { ok: false, reason: 'empty_prompt' };
  if (looksLikeSecret(prompt)) return { ok: false, reason: 'secret_in_prompt' };
  if (entry.promptLimit !== null && codePoints(prompt) > entry.promptLimit) return { ok: false, reason: 'too_long' };
  const folder = input.folder ?? null;
  let url = entry.base + entry.promptParam + '=' + encodeComponent(prompt);
  if (folder !== null && folder !== '' && entry.folderParam !== null) {
    if (!isAbsoluteFolder(folder)) return { ok: false, reason: 'folder_not_absolute' };
    const value = target === 'vscode' ? folderFileUri(folder) : folder;
    url += '&' + entry.folderParam + '=' + encodeComponent(value);
  }
  if (url.length > entry.linkLimit) return { ok: false, reason: 'too_long' };
  return { ok: true, url };
}

// What the page may open itself: one of the bases with something after it,
// printable ASCII only, no spaces and no fragment.
export function launchableLink(url: string): boolean {
  const base = Object.values(HANDOFF_TARGETS).some((s) => url.length > s.base.length && url.startsWith(s.base));
  return base && /^[\x21-\x7e]+$/.test(url) && !url.includes('#');
}
