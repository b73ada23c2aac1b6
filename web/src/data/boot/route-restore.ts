// The main window opens where the user left it, before the router starts.
import { currentWindowLabel, storeValue } from '@ground/platform/index.ts';
import { listWindowSessions } from './window-session.ts';
import { MAIN_LABEL } from './window-kind.ts';

export const AUTH_STORE_FILE = 'tarvels-auth.json';

// The shell loads the main window as "/index.html": like "/", the landing
// route, which the router sends on to the workspace.
const LANDING_ROUTES: ReadonlySet<string> = new Set(['/', '/index.html']);

export async function restoreMainWindowRoute(
  label: string | undefined = currentWindowLabel(),
  loc: Location = window.location,
  hist: History = window.history,
): Promise<string | null> {
  if (label !== MAIN_LABEL) return null;
  if (!LANDING_ROUTES.has(loc.pathname + loc.search + loc.hash)) return null;
  const [entries, workspace] = await Promise.all([listWindowSessions(), storeValue(AUTH_STORE_FILE, 'workspace')]);
  const entry = entries.find((e) => e.label === MAIN_LABEL);
  if (!entry || entry.workspace !== workspace) return null;
  hist.replaceState(hist.state, '', entry.route);
  return entry.route;
}
