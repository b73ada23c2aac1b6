// Stand-in until this kind's screens land.
export { TarvelGithubConnections } from './stand-in.tsx';
