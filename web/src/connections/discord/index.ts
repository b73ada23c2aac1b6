// Stand-in until this kind's screens land.
export { TarvelDiscordConnections } from './stand-in.tsx';
