// How AI app set-ups end, counted by the service: only the outcome, the tool
// and the platform leave this computer, never the app's messages or ids.
import { API_ORIGIN, getDesktopAccessToken } from '@data/transport/index.ts';
import type { SetupTelemetryTool } from '@data/navigation/index.ts';

export interface SetupTelemetryDeps {
  origin: string;
  getAccessToken(): Promise<string | null>;
  fetch(url: string, init: RequestInit): Promise<unknown>;
}

const defaults = (): SetupTelemetryDeps => ({ origin: API_ORIGIN, getAccessToken: getDesktopAccessToken, fetch: (url, init) => fetch(url, init) });

// Never waits for the service and never fails the set-up it reports.
export async function reportSetupOutcome(event: string, tool: SetupTelemetryTool, deps: SetupTelemetryDeps = defaults()): Promise<void> {
  try {
    const token = await deps.getAccessToken().catch(() => null);
    await deps.fetch(deps.origin + '/api/client-telemetry/ai-setup', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', ...(token ? { Authorization: 'Bearer ' + token } : {}) },
      body: JSON.stringify({ event, tool, platform: 'desktop' }),
      credentials: 'include',
      keepalive: true,
    });
  } catch {
    // A lost count changes nothing for the member.
  }
}
