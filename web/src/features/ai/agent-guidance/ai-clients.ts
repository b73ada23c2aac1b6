// What the workspace's AI connections are called: the MCP clients members
// sign in with and the AI tools that work in their folders. Every page that
// names one of them reads it here, so one tool keeps one name.
import { AI_CLIENTS, providerOfTool, type AiAgentProvider } from '@data/navigation/index.ts';
import { TOOL_LABELS as FOLDER_TOOL_LABELS } from '@features/ai/coding-folders/index.ts';

export type AiClientFamily = AiAgentProvider;

// "other" is the set-up's catch-all, not a client a connection names.
const CLIENT_LABELS: Readonly<Record<string, string>> = Object.fromEntries(
  AI_CLIENTS.filter((c) => c.client !== 'other').map((c) => [c.client, c.name]),
);

// The coding tools are named as the folder screens name them.
export const AI_TOOL_LABELS: Readonly<Record<string, string>> = {
  codex: FOLDER_TOOL_LABELS.codex,
  chatgpt: 'ChatGPT',
  // The chat website goes by the product's own name.
  claude_ai: 'Claude',
  claude_code: FOLDER_TOOL_LABELS.claude,
  cursor: FOLDER_TOOL_LABELS.cursor,
  copilot: FOLDER_TOOL_LABELS.copilot,
  gemini: FOLDER_TOOL_LABELS.gemini,
};

const TOOL_ALIASES: Readonly<Record<string, string>> = {
  codex_cli: 'codex',
  chatgpt_desktop: 'chatgpt',
  claude: 'claude_code',
  github_copilot: 'copilot',
  antigravity: 'gemini',
};

const normalised = (name: string | null | undefined) => (name ?? '').trim().toLowerCase();

function titleCased(name: string): string {
  return name
    .split(/[\s_-]+/)
    .filter((part) => part !== '')
    .map((part) => part[0].toUpperCase() + part.slice(1))
    .join(' ');
}

export function aiClientFamily(client: string | null | undefined): AiClientFamily {
  return providerOfTool(normalised(client));
}

export function aiClientLabel(client: string | null | undefined): string {
  const name = normalised(client).replace(/_/g, '-');
  if (Object.hasOwn(CLIENT_LABELS, name)) return CLIENT_LABELS[name];
  return titleCased(name) || 'AI';
}

// The tool a name means, with the older spellings folded in ("claude" is
// Claude Code); unknown names come back as they are, lower-cased.
export function aiToolKey(tool: string | null | undefined): string {
  const name = normalised(tool).replace(/-/g, '_');
  return Object.hasOwn(TOOL_ALIASES, name) ? TOOL_ALIASES[name] : name;
}

export function aiToolLabel(tool: string | null | undefined): string {
  const key = aiToolKey(tool);
  if (Object.hasOwn(AI_TOOL_LABELS, key)) return AI_TOOL_LABELS[key];
  return titleCased(key) || 'AI';
}
