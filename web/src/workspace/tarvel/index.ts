// Where a screen stands inside a tarvel: the route value everything on the
// tarvel's page reads, where its build pane is in the address, and the
// bridge to its Your AI pane.
export { BuildFrameContext, useBuildFrame, type BuildFrameValue } from './build-frame.ts';
export * from './context.ts';
export * from './build-location.ts';
export { normalisedTarvelAddress, readTarvelPath, selectedContentKey, type TarvelPathInfo, type TarvelPathItemKind } from './address.ts';
export * from './route-value.ts';
export * from './open-requests.ts';
export * from './your-ai-bridge.ts';
export * from './setup-address.ts';
