// Stand-ins until this kind's screens land.
export { TarvelSlackConnections, SlackConnectionResultRoute, SlackWorkspaceSetupRoute } from './stand-in.tsx';
