// What opens set-up from outside the wizard: an address asking for the
// set-up skill in the pane, a "tarvel-setup:" notification, and the switch
// to build › setup once per tarvel while set-up is due. Each only opens the
// wizard; nothing is applied before "Finish setup".
import { rememberProjectTool, setAside, type KeyValueStorage } from './run.ts';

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

// A session open in the pane holds off the switch to set-up, and so does
// an address that asks the pane to open one (it opens just after).
export function holdsOffSetup(input: { paneSessionId: string | null; search: string }): boolean {
  return input.paneSessionId !== null || (new URLSearchParams(input.search).get('agentPane') ?? '').trim() !== '';
}

// Opening set-up on purpose remembers the project tool and clears "not now".
export function openSetupOnPurpose(storage: KeyValueStorage | null, tarvelId: string, tool: string | null): void {
  rememberProjectTool(storage, tarvelId, tool);
  setAside(storage, tarvelId, false);
}

// The pane moves to build › setup by itself once per tarvel in a page's
// life, and never over an address that names a build location.
export function switchesToSetup(input: { due: boolean; tarvelId: string; switched: ReadonlySet<string>; addressHasBuild: boolean }): boolean {
  return input.due && !input.addressHasBuild && !input.switched.has(input.tarvelId);
}
