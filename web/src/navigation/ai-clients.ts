// The AI clients a connection can be set up from, and the settings route
// that sets one up.

export type AiProvider = 'slack' | 'google' | 'chatgpt' | 'claude' | 'mcp';

export interface AiClient {
  client: string;
  provider: AiProvider;
  name: string;
  tool: string;
  surfaces: readonly string[];
  local: boolean;
}

export const AI_CLIENTS: readonly AiClient[] = [
  { client: 'chatgpt', provider: 'chatgpt', name: 'ChatGPT web', tool: 'chatgpt', surfaces: ['chatgpt_web'], local: false },
  {
    client: 'codex-desktop',
    provider: 'chatgpt',
    name: 'ChatGPT / Codex Desktop',
    tool: 'codex',
    surfaces: ['codex_desktop', 'chatgpt_desktop'],
    local: true,
  },
  { client: 'codex', provider: 'chatgpt', name: 'Codex CLI', tool: 'codex', surfaces: ['codex_cli'], local: true },
  { client: 'claude-ai', provider: 'claude', name: 'Claude web', tool: 'claude_ai', surfaces: ['claude_web'], local: false },
  { client: 'claude-desktop', provider: 'claude', name: 'Claude Desktop', tool: 'claude_ai', surfaces: ['claude_desktop'], local: true },
  { client: 'claude-code', provider: 'claude', name: 'Claude Code', tool: 'claude_code', surfaces: ['claude_code'], local: true },
  { client: 'other', provider: 'mcp', name: 'Generic MCP client', tool: 'other', surfaces: ['generic'], local: false },
];

const PROVIDERS: ReadonlySet<string> = new Set(['slack', 'google', 'chatgpt', 'claude', 'mcp']);

export function aiProviderOf(value: string | null | undefined): AiProvider | null {
  return value && PROVIDERS.has(value) ? (value as AiProvider) : null;
}

export function providerOfTool(tool: string): AiProvider {
  if (tool.startsWith('chatgpt') || tool.startsWith('codex')) return 'chatgpt';
  if (tool.startsWith('claude')) return 'claude';
  return 'mcp';
}

const OTHER = AI_CLIENTS[AI_CLIENTS.length - 1];

export function lookupAiClient(provider: AiProvider | null, client: string | null | undefined): AiClient {
  const wanted = client === 'chatgpt-desktop' ? 'codex-desktop' : (client ?? '').replace(/_/g, '-');
  return (
    AI_CLIENTS.find((c) => c.provider === provider && c.client === wanted) ?? AI_CLIENTS.find((c) => c.provider === provider) ?? OTHER
  );
}

export function aiConnectionRoute(
  workspace: string,
  provider: AiProvider,
  client: string | null,
  options: { fromSuggestions?: boolean } = {},
): string {
  const agents = provider === 'chatgpt' || provider === 'claude' || provider === 'mcp';
  const path = '/' + workspace + '/settings/' + (agents ? 'agents/' + provider : 'integrations/' + provider);
  const query = new URLSearchParams();
  if (client) query.set('client', client.replace(/_/g, '-'));
  if (options.fromSuggestions) query.set('from', 'suggestions');
  const text = query.toString();
  return text ? path + '?' + text : path;
}

// "/connect-ai?provider=…&client=…" for the signed-in workspace.
export function connectAiRoute(workspace: string, search: string): string {
  const query = new URLSearchParams(search);
  const provider = aiProviderOf(query.get('provider')) ?? 'mcp';
  const agents = provider === 'chatgpt' || provider === 'claude' || provider === 'mcp';
  const client = agents ? lookupAiClient(provider, query.get('client')).client : query.get('client');
  return aiConnectionRoute(workspace, provider, client, { fromSuggestions: query.get('from') === 'suggestions' });
}

// The workspace routes "connect" and "connect/:tool".
export function connectToolRoute(workspace: string, tool: string | null | undefined, search: string): string {
  const query = new URLSearchParams(search);
  const name = tool || query.get('tool');
  const from = query.get('from') ?? 'suggestions';
  if (!name) {
    const base = '/' + workspace + '/settings/integrations';
    return from === 'suggestions' ? base + '?from=suggestions' : base;
  }
  const client = AI_CLIENTS.find((c) => c.client === name) ?? OTHER;
  const provider = providerOfTool(client.client);
  const path = '/' + workspace + '/settings/agents/' + provider;
  const params = new URLSearchParams({ client: client.client, from });
  return path + '?' + params.toString();
}
