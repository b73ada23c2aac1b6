export * from './bridge/index.ts';
export { AppFrame, type AppFrameProps } from './view/AppFrame.tsx';
export { AppPropertiesPage, AppPropertiesServiceContext, type AppPropertiesService } from './properties/index.ts';
export { AppsHome, type AppsHomeProps } from './home/index.ts';
export { PublicAppRoute } from './guest/index.ts';
export { AppView, type AppViewProps } from './view/AppView.tsx';
export { TarvelSharedAppRoute, AppPageModule, type AppPageModuleProps } from './view/mounts.tsx';
export { AppRuntimeErrorsPanel } from './view/AppRuntimeErrorsPanel.tsx';
