// Connecting AI apps to the service: the set-up page of
// "/settings/agents/:provider" and the Running Skills page. The client table
// and its routes are the navigation's (data/navigation/ai-clients.ts).
export { AiProviderSetup, type AiProviderSetupProps } from './AiProviderSetup.tsx';
export { RunningSkills, runChoiceText, SettingsYouAiRunsRoute } from './RunningSkills.tsx';
export type { McpSessionView, SetupResult, SetupState, CheckState } from './setup-rules.ts';
export type { InstalledMcpApp, SetupIdentity } from './useLocalSetup.ts';
