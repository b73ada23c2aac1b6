// The addresses that open a tarvel's set-up in its Your AI pane: a query
// asking for the set-up skill, and a "tarvel-setup:" notification id. The
// desktop's notifications build them as the tarvel's page reads them.
export const SETUP_SKILL = 'tarvels-setup';
const PARAMS = ['agentPaneRun', 'agentPaneTarvel', 'agentPaneTool'];

export interface SetupLink {
  tool: string | null;
  // The query without the set-up parameters ("" or "?…").
  search: string;
}

// Null when the address does not ask this tarvel for set-up; the
// parameters of another tarvel's link are left alone.
export function setupLinkOf(search: string, tarvelId: string): SetupLink | null {
  const query = new URLSearchParams(search);
  if (query.get('agentPaneRun') !== SETUP_SKILL || query.get('agentPaneTarvel') !== tarvelId) return null;
  const tool = query.get('agentPaneTool');
  for (const name of PARAMS) query.delete(name);
  const rest = query.toString();
  return { tool: tool && tool.trim() !== '' ? tool.trim() : null, search: rest ? '?' + rest : '' };
}

// The tarvel a notification id opens set-up for, or null.
export function setupNotificationTarvel(id: string): string | null {
  const match = /^tarvel-setup:(tarvel_[A-Za-z0-9_-]+)$/.exec(id);
  return match ? match[1]! : null;
}

// The query that asks a tarvel's page to open set-up in its pane.
export function setupSearch(tarvelId: string, tool: string | null = null): string {
  const query = new URLSearchParams({ agentPaneRun: SETUP_SKILL, agentPaneTarvel: tarvelId });
  if (tool) query.set('agentPaneTool', tool);
  return '?' + query.toString();
}
