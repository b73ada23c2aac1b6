// The AI apps of this computer (from `get_ai_tools_status`), the apps a
// member can connect Tarvels to, and the connector texts for chat apps.

export type InstalledApp = 'codex_app' | 'chatgpt' | 'claude_app' | 'codex_cli' | 'claude_code';

interface ToolStatus {
  toolId?: unknown;
  installStatus?: unknown;
  detectedPath?: unknown;
}

// The Codex desktop tool is the ChatGPT app when it was found inside
// ChatGPT.app (the Codex app ships there too), else the Codex app.
export function installedApps(status: unknown): Set<InstalledApp> {
  const apps = new Set<InstalledApp>();
  const tools = (status as { tools?: unknown } | null)?.tools;
  if (!Array.isArray(tools)) return apps;
  for (const tool of tools as ToolStatus[]) {
    if (tool?.installStatus !== 'installed') continue;
    switch (tool.toolId) {
      case 'codex_desktop':
        apps.add(typeof tool.detectedPath === 'string' && tool.detectedPath.includes('ChatGPT.app') ? 'chatgpt' : 'codex_app');
        break;
      case 'claude_desktop':
        apps.add('claude_app');
        break;
      case 'codex_cli':
        apps.add('codex_cli');
        break;
      case 'claude_cli':
        apps.add('claude_code');
        break;
    }
  }
  return apps;
}

export interface ConnectableApp {
  id: string;
  name: string;
  hint?: string;
  kind: 'coding' | 'chat';
}

export const CONNECTABLE_APPS: readonly ConnectableApp[] = [
  { id: 'claude_code', name: 'Claude Code', kind: 'coding' },
  { id: 'codex', name: 'Codex', kind: 'coding' },
  { id: 'cursor', name: 'Cursor', kind: 'coding' },
  { id: 'copilot', name: 'GitHub Copilot', hint: 'Agent mode in VS Code', kind: 'coding' },
  { id: 'antigravity', name: 'Antigravity', kind: 'coding' },
  { id: 'claude', name: 'Claude', kind: 'chat' },
  { id: 'chatgpt', name: 'ChatGPT', kind: 'chat' },
  { id: 'claude_cowork', name: 'Claude Cowork', kind: 'chat' },
];

// The service's MCP address: its public origin (never a path under it).
export function connectorUrl(publicOrigin: string): string {
  return new URL(publicOrigin).origin + '/mcp';
}

export interface ConnectorSteps {
  open: string;
  name: string;
  url: string;
  finish: string;
}

export function connectorSteps(app: 'Claude' | 'ChatGPT', publicOrigin: string): ConnectorSteps {
  return {
    open: `Open ${app}'s connector settings and add a custom connector.`,
    name: 'Name it Tarvels and paste this URL:',
    url: connectorUrl(publicOrigin),
    finish:
      app === 'ChatGPT'
        ? "Sign in when ChatGPT asks. You're already signed in here, so it's one click."
        : "Connect and approve. You're already signed in here, so it's one click.",
  };
}

// Without a folder picker the member opens a terminal there first; inside
// double quotes only these four characters keep a meaning to the shell.
export function cdCommand(folder: string): string {
  return 'cd "' + folder.replace(/["\\$`]/g, (c) => '\\' + c) + '"';
}

// Read once per page; a failed read is asked again on the next use.
let installed: Promise<Set<InstalledApp>> | null = null;
export function loadInstalledApps(invoke: (cmd: string, args: Record<string, unknown>) => Promise<unknown>): Promise<Set<InstalledApp>> {
  if (!installed) {
    installed = invoke('get_ai_tools_status', { scope: null }).then(installedApps);
    installed.catch(() => (installed = null));
  }
  return installed;
}
