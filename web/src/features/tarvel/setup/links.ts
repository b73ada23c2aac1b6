// What opens set-up from outside the wizard: an address asking for the
// set-up skill in the pane, a "tarvel-setup:" notification, and the switch
// to build › setup once per tarvel while set-up is due. Each only opens the
// wizard; nothing is applied before "Finish setup".
import { rememberProjectTool, setAside, type KeyValueStorage } from './run.ts';

export { SETUP_SKILL, setupLinkOf, setupNotificationTarvel, setupSearch, type SetupLink } from '@workspace/tarvel/index.ts';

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
