// A tarvel's page: its route, the route value everything inside it reads,
// and where its build pane is in the address.
export { TarvelPage, useYourAiPaneBridge } from './TarvelPage.tsx';
export { TarvelLayoutRoute, TarvelPageServicesContext, BuildLocationName, type AiPaneProps, type BuildPaneProps, type BuildView, type TarvelLayoutRouteProps, type TarvelPaneLayoutProps } from './TarvelLayoutRoute.tsx';
export { TarvelBuildRoute } from './TarvelBuildRoute.tsx';
export { BuildFrameContext, useBuildFrame, type BuildFrameValue } from '@workspace/tarvel/build-frame.ts';
export * from '@workspace/tarvel/context.ts';
export * from '@workspace/tarvel/build-location.ts';
export { normalisedTarvelAddress, readTarvelPath, selectedContentKey, type TarvelPathInfo } from '@workspace/tarvel/address.ts';
export { routeValueOf, localFoldersOf, type TarvelMetaRecord } from '@workspace/tarvel/route-value.ts';
export { relayTarvelPageServices, type TarvelPageServices } from './services.ts';
