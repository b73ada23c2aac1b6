// Stand-in until this kind's screens land.
export { TarvelGoogleConnections } from './stand-in.tsx';
