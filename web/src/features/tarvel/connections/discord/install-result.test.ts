// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { DISCORD_GENERIC_ERROR, discordInstallNotice } from './install-result.ts';

describe('the Discord install result', () => {
  it.each([
    ['connected', 'success', 'Tarvels was added to your Discord server. Pick the channels this Tarvel should follow.'],
    ['cancelled', 'neutral', 'The Discord install was cancelled. Nothing was changed.'],
    ['permission_denied', 'error', 'Only workspace admins can add Tarvels to a Discord server.'],
    ['configuration_error', 'error', 'Discord isn’t configured on this Tarvels server.'],
    ['invalid_code', 'error', 'Discord didn’t confirm the install. Try adding the server again.'],
    ['server_connected_elsewhere', 'error', 'That Discord server is already connected to another Tarvels workspace.'],
    ['workspace_mismatch', 'error', 'Your browser is signed in to a different Tarvels workspace. Sign in to this workspace in the browser, then add the server again.'],
    ['disconnect_in_progress', 'error', 'That Discord server is still being disconnected. Try adding it again in a minute.'],
    ['bot_not_in_server', 'error', 'The Tarvels bot wasn’t added to the server. Try again and approve the install in Discord.'],
    // Values outside the table, including ones that look like object keys.
    ['rate_limited', 'error', DISCORD_GENERIC_ERROR],
    ['constructor', 'error', DISCORD_GENERIC_ERROR],
    ['Cancelled', 'error', DISCORD_GENERIC_ERROR],
    ['<b>x</b>', 'error', DISCORD_GENERIC_ERROR],
    [' cancelled ', 'neutral', 'The Discord install was cancelled. Nothing was changed.'],
  ])('%j reads as %s', (value, tone, message) => {
    expect(discordInstallNotice(value)).toEqual({ tone, message });
  });

  it.each([[''], ['   '], [null], [undefined]])('%j shows nothing', (value) => {
    expect(discordInstallNotice(value)).toBeNull();
  });

  it('points the workspace settings at the tarvel that should follow a channel', () => {
    expect(discordInstallNotice('connected', 'workspace')?.message).toBe(
      'Tarvels was added to your Discord server. Next, open the Tarvel that should follow a channel, open Connections, and choose Discord to pick its channels.',
    );
    expect(discordInstallNotice('invalid_code', 'workspace')?.message).toBe('Discord didn’t confirm the install. Try adding the server again.');
  });
});
