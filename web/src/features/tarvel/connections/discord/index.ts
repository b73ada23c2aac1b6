// A tarvel's Discord servers and channels, and what an install result says.
export { TarvelDiscordConnections } from './TarvelDiscordConnections.tsx';
export { discordInstallNotice, DISCORD_INSTALL_PARAM, type DiscordInstallNotice } from './install-result.ts';
