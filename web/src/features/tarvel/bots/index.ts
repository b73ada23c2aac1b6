// Bots and automation: the automation tab, the bot pages and the bots sheet.
export { TarvelNewBotRoute } from './TarvelNewBotRoute.tsx';
export { TarvelBotDetailRoute } from './TarvelBotDetailRoute.tsx';
export { TarvelBotsSheet, type TarvelBotsSheetProps } from './TarvelBotsSheet.tsx';
export { AutomationTab, type AutomationTabProps } from './AutomationTab.tsx';
export { BotsServiceContext, relayBotsService, useBotsService } from './service.ts';
export { eventDescription, intervalLabel, pauseReasonLabel, runStatusLabel, failureKindLabel } from './labels.ts';
export type { Bot, BotsService } from './types.ts';
