// Apps: the App view and its frame, the bridge to it, its properties page,
// the public App route and the App's runtime errors.
export * from './bridge/index.ts';
export { AppFrame, type AppFrameProps } from './view/AppFrame.tsx';
export { AppPropertiesPage, AppPropertiesServiceContext, type AppPropertiesService } from './properties/index.ts';
export { AppsHome, type AppsHomeProps } from '@features/work/apps-home/index.ts';
export { PublicAppRoute } from './guest/index.ts';
export { AppView, type AppViewProps } from './view/AppView.tsx';
export { TarvelSharedAppRoute, AppPageModule, type AppPageModuleProps } from './view/mounts.tsx';
export { AppRuntimeErrorsPanel } from './view/AppRuntimeErrorsPanel.tsx';
