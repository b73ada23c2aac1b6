// App properties: the page shown from an App's artifact page, and its rules.
export { AppPropertiesPage, AppPropertiesServiceContext } from './AppPropertiesPage.tsx';
export { relayAppPropertiesService, type AppPropertiesData, type AppPropertiesService } from './service.ts';
