// Connecting AI apps to the service: the client table and its routes, the
// set-up page of "/settings/agents/:provider" and the Running Skills page.
export * from './clients.ts';
export { AiProviderSetup, type AiProviderSetupProps } from './AiProviderSetup.tsx';
export { RunningSkills, runChoiceText, SettingsYouAiRunsRoute } from './RunningSkills.tsx';
export type { McpSessionView, SetupResult, SetupState, CheckState } from './setup-rules.ts';
export type { InstalledMcpApp, SetupIdentity } from './useLocalSetup.ts';
