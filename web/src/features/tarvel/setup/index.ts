// Tarvel set-up through the wizard in build › setup.
export { TarvelSetup, setupStorage, type TarvelSetupProps } from './TarvelSetup.tsx';
export type { HandOff } from './flow.ts';
export { isDue, inProgress, type DueInput } from './flow.ts';
export { isSetAside, readRun, rememberProjectTool, setAside } from './run.ts';
export { relaySetupWizardService, type SetupWizardService } from './service.ts';
export { holdsOffSetup, openSetupOnPurpose, setupLinkOf, setupNotificationTarvel, setupSearch, switchesToSetup, SETUP_SKILL, type SetupLink } from './links.ts';
export { useSetupDue, type SetupDueInput } from './useSetupDue.ts';
