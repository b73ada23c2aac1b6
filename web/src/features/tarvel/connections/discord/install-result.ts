// What the page says after Discord sends the browser back from adding the
// Tarvels bot to a server. The value arrives in the address, so anything
// unexpected reads as the generic failure rather than being shown.
export type DiscordInstallTone = 'success' | 'neutral' | 'error';

export interface DiscordInstallNotice {
  tone: DiscordInstallTone;
  message: string;
}

// Where the install was started: a tarvel's Connections, or the workspace
// settings, where no tarvel is at hand yet.
export type DiscordInstallOrigin = 'tarvel' | 'workspace';

export const DISCORD_INSTALL_PARAM = 'discordInstall';
export const DISCORD_GENERIC_ERROR = 'Something went wrong connecting Discord. Try again.';

const CONNECTED: Record<DiscordInstallOrigin, string> = {
  tarvel: 'Tarvels was added to your Discord server. Pick the channels this Tarvel should follow.',
  workspace:
    'Tarvels was added to your Discord server. Next, open the Tarvel that should follow a channel, open Connections, and choose Discord to pick its channels.',
};

const FAILURES: Record<string, string> = {
  permission_denied: 'Only workspace admins can add Tarvels to a Discord server.',
  configuration_error: 'Discord isn’t configured on this Tarvels server.',
  invalid_code: 'Discord didn’t confirm the install. Try adding the server again.',
  server_connected_elsewhere: 'That Discord server is already connected to another Tarvels workspace.',
  workspace_mismatch:
    'Your browser is signed in to a different Tarvels workspace. Sign in to this workspace in the browser, then add the server again.',
  disconnect_in_progress: 'That Discord server is still being disconnected. Try adding it again in a minute.',
  bot_not_in_server: 'The Tarvels bot wasn’t added to the server. Try again and approve the install in Discord.',
};

export function discordInstallNotice(value: string | null | undefined, origin: DiscordInstallOrigin = 'tarvel'): DiscordInstallNotice | null {
  const key = (value ?? '').trim();
  if (key === '') return null;
  if (key === 'connected') return { tone: 'success', message: CONNECTED[origin] };
  if (key === 'cancelled') return { tone: 'neutral', message: 'The Discord install was cancelled. Nothing was changed.' };
  return { tone: 'error', message: Object.hasOwn(FAILURES, key) ? FAILURES[key] : DISCORD_GENERIC_ERROR };
}
