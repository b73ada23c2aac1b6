// Deployment settings fixed when the interface is built. A development or
// test build may point both origins at a loopback service through the
// VITE_TARVELS_WEB_ORIGIN and VITE_TARVELS_API_ORIGIN build variables.

function buildVariable(name: string): string | undefined {
  const env = (import.meta as { env?: Record<string, unknown> }).env;
  const value = env?.[name];
  return typeof value === 'string' && value.trim() !== '' ? value.trim() : undefined;
}

export const WEB_ORIGIN: string = buildVariable('VITE_TARVELS_WEB_ORIGIN') ?? 'https://tarvels.app';
export const API_ORIGIN: string = buildVariable('VITE_TARVELS_API_ORIGIN') ?? 'https://api.tarvels.app';

// The short source revision of the build; anything else is not a revision.
export function normalizeBuildId(value: string | undefined): string {
  return value !== undefined && /^[0-9a-f]{8}$/.test(value) ? value : 'unknown';
}

export const BUILD_ID: string = normalizeBuildId(buildVariable('VITE_TARVELS_BUILD_ID'));
