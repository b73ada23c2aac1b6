// A task's AI state as one line, and the names of the AI tools it mentions.
import type { TodoItem } from './types.ts';

const TOOL_NAMES: Record<string, string> = {
  codex: 'Codex',
  'claude-code': 'Claude Code',
  claude: 'Claude Code',
  'claude-chat': 'Claude',
  'claude-ai': 'Claude',
  vscode: 'VS Code',
  copilot: 'Copilot',
  cursor: 'Cursor',
  chatgpt: 'ChatGPT',
  // One tool keeps one label across the interface.
  gemini: 'Antigravity',
};

// The service's spelling of a tool: lower case, "_" written as "-".
export function serviceToolName(tool: string): string {
  return tool.trim().toLowerCase().replace(/_/g, '-');
}

export function toolName(tool: string): string {
  const name = serviceToolName(tool);
  return (
    TOOL_NAMES[name] ??
    name
      .split('-')
      .filter((part) => part !== '')
      .map((part) => part[0].toUpperCase() + part.slice(1))
      .join(' ')
  );
}

export interface AiStateLine {
  text: string;
  tone: 'normal' | 'attention';
  // The AI session the line links to.
  workstreamId: string | null;
  // The line opens the AI's question.
  opensQuestion: boolean;
}

const present = (v: string | null | undefined): string | null => (v && v.trim() !== '' ? v : null);

function agentTool(item: TodoItem): string | null {
  const agent = present(item.assigneeActor?.agentType);
  return agent && agent.toLowerCase() !== 'any' ? agent : null;
}

export function aiStateLine(item: TodoItem, viewerId: string | null): AiStateLine | null {
  const targetTool = present(item.aiTarget?.tool);
  const viewerOwns = viewerId !== null && item.aiTarget?.ownerUserId === viewerId;
  const line = (text: string, extra: Partial<AiStateLine> = {}): AiStateLine => ({ text, tone: 'normal', workstreamId: null, opensQuestion: false, ...extra });
  const named = (tool: string | null, fallback: string) => (tool ? toolName(tool) : fallback);
  switch (item.aiStatus) {
    case 'waiting_for_session':
      return line(viewerOwns ? 'Waiting for your AI' : `Waiting for ${present(item.assigneeActor?.displayName) ?? 'their AI'}`);
    case 'launched':
      return line(`Draft opened in ${named(present(item.aiLaunchTool) ?? targetTool, 'your AI')}`);
    case 'running':
      return line(`Running in ${named(agentTool(item) ?? targetTool, 'AI')}`, { workstreamId: present(item.aiSessionWorkstreamId) });
    case 'blocked':
      return viewerOwns ? line('Waiting on you', { tone: 'attention', opensQuestion: true }) : line('Waiting for an answer', { opensQuestion: true });
    default:
      return null;
  }
}
