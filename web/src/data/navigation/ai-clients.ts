// The AI clients a connection can be set up from, the families "Your agents"
// groups connections in, the routes and links that open a set-up, and the
// tool each set-up reports as. Kept free of imports: the navigation, the
// agents page and the labels all read it, and it reads none of them.

export type AiProvider = 'slack' | 'google' | 'chatgpt' | 'claude' | 'mcp';
export type AiAgentProvider = 'chatgpt' | 'claude' | 'mcp';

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

const OTHER = AI_CLIENTS[AI_CLIENTS.length - 1];
const PROVIDERS: ReadonlySet<string> = new Set(['slack', 'google', 'chatgpt', 'claude', 'mcp']);

export function aiProviderOf(value: string | null | undefined): AiProvider | null {
  return value && PROVIDERS.has(value) ? (value as AiProvider) : null;
}

export function isAgentProvider(provider: AiProvider | null): provider is AiAgentProvider {
  return provider === 'chatgpt' || provider === 'claude' || provider === 'mcp';
}

export function providerOfTool(tool: string): AiAgentProvider {
  if (tool.startsWith('chatgpt') || tool.startsWith('codex')) return 'chatgpt';
  if (tool.startsWith('claude')) return 'claude';
  return 'mcp';
}

export function lookupAiClient(provider: AiProvider | null, client: string | null | undefined): AiClient {
  const wanted = client === 'chatgpt-desktop' ? 'codex-desktop' : (client ?? '').replace(/_/g, '-');
  return (
    AI_CLIENTS.find((c) => c.provider === provider && c.client === wanted) ?? AI_CLIENTS.find((c) => c.provider === provider) ?? OTHER
  );
}

// The app the route names, else the installed app of the provider's
// configuration group ("codex" for ChatGPT, one of Claude's for Claude).
export function chosenClient(provider: AiAgentProvider, requested: string | null, installed: readonly { client: string; configurationGroup: string }[]): AiClient {
  if (requested) return lookupAiClient(provider, requested);
  const group =
    provider === 'chatgpt'
      ? installed.find((a) => a.configurationGroup === 'codex')
      : provider === 'claude'
        ? installed.find((a) => a.configurationGroup.startsWith('claude'))
        : undefined;
  return lookupAiClient(provider, group?.client ?? null);
}

export function providerClients(provider: AiProvider | null): AiClient[] {
  return AI_CLIENTS.filter((c) => c.provider === provider);
}

export interface AiConnectionFamily {
  id: 'chatgpt' | 'claude' | 'muse' | 'mcp';
  provider: AiAgentProvider;
  title: string;
  detail: string;
  // Null: every key the other families do not name.
  keys: readonly string[] | null;
}

export const AI_CONNECTION_FAMILIES: readonly AiConnectionFamily[] = [
  { id: 'chatgpt', provider: 'chatgpt', title: 'ChatGPT', detail: 'ChatGPT web and desktop, and Codex', keys: ['chatgpt', 'codex'] },
  { id: 'claude', provider: 'claude', title: 'Claude', detail: 'Claude web and desktop, and Claude Code', keys: ['claude_ai', 'claude_code'] },
  { id: 'muse', provider: 'mcp', title: 'Muse', detail: 'Meta AI app and Muse Code', keys: ['muse'] },
  { id: 'mcp', provider: 'mcp', title: 'Other MCP clients', detail: 'Any client that speaks MCP', keys: null },
];

export function connectionFamilyOf(clientToolKey: string | null | undefined): AiConnectionFamily {
  const key = clientToolKey ?? '';
  return AI_CONNECTION_FAMILIES.find((f) => f.keys?.includes(key)) ?? AI_CONNECTION_FAMILIES[AI_CONNECTION_FAMILIES.length - 1];
}

// The family whose card a provider's set-up page shows.
export function providerFamily(provider: AiAgentProvider): AiConnectionFamily {
  return AI_CONNECTION_FAMILIES.find((f) => f.id === provider) ?? AI_CONNECTION_FAMILIES[AI_CONNECTION_FAMILIES.length - 1];
}

export function aiConnectionRoute(
  workspace: string,
  provider: AiProvider,
  client: string | null,
  options: { fromSuggestions?: boolean } = {},
): string {
  const path = '/' + workspace + '/settings/' + (isAgentProvider(provider) ? 'agents/' + provider : 'integrations/' + provider);
  const query = new URLSearchParams();
  if (client) query.set('client', client.replace(/_/g, '-'));
  if (options.fromSuggestions) query.set('from', 'suggestions');
  const text = query.toString();
  return text ? path + '?' + text : path;
}

export function connectAiDeepLink(provider: AiProvider, client: string | null): string {
  const query = new URLSearchParams({ provider });
  if (client) query.set('client', client);
  return 'tarvels://connect-ai?' + query.toString();
}

// "/connect-ai?provider=…&client=…" for the signed-in workspace.
export function connectAiRoute(workspace: string, search: string): string {
  const query = new URLSearchParams(search);
  const provider = aiProviderOf(query.get('provider')) ?? 'mcp';
  const client = isAgentProvider(provider) ? lookupAiClient(provider, query.get('client')).client : query.get('client');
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

// The clients the native set-up knows, in the spellings it takes.
const LOCAL_SETUP_CLIENTS: ReadonlySet<string> = new Set(['codex', 'codex-desktop', 'chatgpt-desktop', 'claude_code', 'claude-code', 'claude-desktop']);

export function runsLocalSetup(client: string): boolean {
  return LOCAL_SETUP_CLIENTS.has(client);
}

export type SetupTelemetryTool = 'codex' | 'claude_ai' | 'claude_code';

export function setupTelemetryTool(client: string): SetupTelemetryTool | null {
  if (client.startsWith('codex') || client === 'chatgpt-desktop') return 'codex';
  if (client === 'claude-desktop') return 'claude_ai';
  if (client === 'claude-code' || client === 'claude_code') return 'claude_code';
  return null;
}

// The hosted MCP address the service answers AI clients on.
export function mcpAddress(webOrigin: string): string {
  return webOrigin.replace(/\/+$/, '') + '/mcp';
}
