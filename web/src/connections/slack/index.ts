// Stand-in until this kind's screens land.
export { TarvelSlackConnections } from './stand-in.tsx';
