// A tarvel's page: its route and layout, the build and Your AI panes it
// holds, and the services it reads the tarvel with.
export { TarvelPage } from './TarvelPage.tsx';
export { TarvelLayoutRoute, TarvelPageServicesContext, BuildLocationName, type AiPaneProps, type BuildPaneProps, type BuildView, type TarvelLayoutRouteProps, type TarvelPaneLayoutProps } from './TarvelLayoutRoute.tsx';
export { TarvelBuildRoute } from './TarvelBuildRoute.tsx';
export { relayTarvelPageServices, type TarvelPageServices } from './services.ts';
