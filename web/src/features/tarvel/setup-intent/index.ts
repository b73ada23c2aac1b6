// Set-up through an AI app: the tarvel's set-up page, its check list, the
// Your AI pane's onboarding while a set-up is open, and the workspace's own
// set-up health.
export { DesktopTarvelSetupRoute, FOLLOW_MS } from './DesktopTarvelSetupRoute.tsx';
export { TarvelSetupChecklist, CHECKLIST_TEXTS } from './TarvelSetupChecklist.tsx';
export { SetupIntentOnboarding, type SetupIntentOnboardingProps } from './SetupIntentOnboarding.tsx';
export { relaySetupIntentService, SetupIntentServiceContext, useSetupIntentService, type SetupIntentService, type SetupChecklist, type SetupCode, type SetupConnection } from './services.ts';
export { SETUP_APPS, SETUP_TEXTS, setupPhase, setupWindowTitle, type SetupIntentView, type SetupPhase } from './setup-state.ts';
export { ONBOARDING_KEY, readOnboardingChoice, writeOnboardingChoice, type OnboardingChoice } from './onboarding-choice.ts';
export { HEALTH_RULES, workspaceHealth, type HealthProgress, type HealthRule, type WorkspaceHealthFacts } from './workspace-health.ts';
