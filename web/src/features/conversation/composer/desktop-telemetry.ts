// Send traces from the desktop application: to the service's origin, with
// the build's id and the signed-in person's token.
import { API_ORIGIN, BUILD_ID, getDesktopAccessToken } from '@data/transport/index.ts';
import { browserTelemetry, type TelemetryEnvironment } from './telemetry.ts';

let shared: TelemetryEnvironment | null = null;

export function desktopTelemetry(): TelemetryEnvironment {
  shared ??= browserTelemetry({ origin: API_ORIGIN, release: BUILD_ID, getAccessToken: () => getDesktopAccessToken().catch(() => null) });
  return shared;
}
