// Stand-ins until this kind's screens land.
export { TarvelGoogleConnections, GoogleConnectionResultRoute } from './stand-in.tsx';
