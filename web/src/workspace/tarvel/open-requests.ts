// Query parameters that ask the tarvel page to open something once: a
// session in "Your AI" (`agentPane`), adding a coding folder (`addFolder`)
// and the bots (`triggers` = "1", members only). Each is taken out of the
// address as it is used, so going back or reloading does not open it again.
import type { BuildLocation } from './context.ts';
import { withBuildLocation, type AddressParts } from './build-location.ts';

export interface OpenRequests {
  agentPane: string | null;
  addFolder: string | null;
  triggers: boolean;
  // The address without them; where a request opens the build pane, at
  // that location.
  address: string;
}

// The folder list, where a folder is added.
export const ADD_FOLDER_LOCATION: BuildLocation = { tab: 'build', sub: 'automation', detail: 'functions' };
// The automation tab, which lists the tarvel's bots.
export const BOTS_LOCATION: BuildLocation = { tab: 'build', sub: 'automation', detail: null };

const present = (value: string | null): string | null => (value !== null && value.trim() !== '' ? value.trim() : null);

// Null when the address asks for nothing. Without a bots sheet of its own
// the page shows the bots where the build pane lists them; a location the
// address names already is kept.
export function openRequestsOf(address: AddressParts, options: { isMember: boolean; botsSheet: boolean }): OpenRequests | null {
  const query = new URLSearchParams(address.search);
  if (!query.has('agentPane') && !query.has('addFolder') && !query.has('triggers')) return null;
  const agentPane = present(query.get('agentPane'));
  const addFolder = present(query.get('addFolder'));
  const triggers = query.get('triggers') === '1' && options.isMember;
  query.delete('agentPane');
  query.delete('addFolder');
  query.delete('triggers');
  const rest = { ...address, search: query.toString() ? '?' + query.toString() : '' };
  const named = query.has('build');
  const opens = named ? null : addFolder ? ADD_FOLDER_LOCATION : triggers && !options.botsSheet ? BOTS_LOCATION : null;
  return { agentPane, addFolder, triggers, address: opens ? withBuildLocation(rest, opens) : rest.pathname + rest.search + rest.hash };
}
