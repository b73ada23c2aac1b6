export * from './bridge/index.ts';
export { AppFrame, type AppFrameProps } from './view/AppFrame.tsx';
export { AppView, type AppViewProps } from './view/AppView.tsx';
export { TarvelSharedAppRoute, AppPageModule, type AppPageModuleProps } from './view/mounts.tsx';
export { AppRuntimeErrorsPanel } from './view/AppRuntimeErrorsPanel.tsx';
