export * from './bridge/index.ts';
export { AppFrame, type AppFrameProps } from './view/AppFrame.tsx';
export { AppPropertiesPage, AppPropertiesServiceContext, type AppPropertiesService } from './properties/index.ts';
export { AppsHome, type AppsHomeProps } from './home/index.ts';
