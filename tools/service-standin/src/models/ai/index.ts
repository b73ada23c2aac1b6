// The AI family: Your AI's runs and computers, AI sessions, actions waiting
// for a decision, set-up through an AI app, bots. This file is the family's
// door: what the table and the other families take from it.
export { AgentGuidanceModel, agentGuidanceSeedProblems } from './agent-guidance.ts';
export { AgentPaneModel } from './agent-pane.ts';
export { AiActionsModel, aiActionsSeedProblems } from './ai-actions.ts';
export { AiActivityModel, aiActivitySeedProblems } from './ai-activity.ts';
export { AiSetupModel, aiSetupSeedProblems } from './ai-setup.ts';
export { BotsModel, botsSeedProblems } from './bots.ts';
export { CodingFoldersModel } from './coding-folders.ts';
export { SetupIntentsModel, setupIntentsSeedProblems } from './setup-intents.ts';
