// The Your AI pane of a tarvel page, and its rules: the folder decision and
// menu, the repository gate, and the next steps.
export { YourAiPane, type YourAiPaneProps, type YourAiTarvel } from './YourAiPane.tsx';
export { decideFolder, folderMenuLabel, rememberedFolder, rememberFolder, forgetFolder, repositoryOfferLabel, PANE_FOLDERS_KEY, type FolderChoice, type FolderDecision, type FolderDecisionInput } from './folder-decision.ts';
export { GATE_TITLE, linkedText, folderKeyOf, cloneFolderName, existingCopy, proposeClonePath, linkFromGate, REPORT_TRIES, REPORT_GAP_MS } from './gate.ts';
export { nextSteps, BUILT_IN_STEPS, ownAiTexts, type NextSteps, type NextStepInput } from './next-steps.ts';
export { relayDeclineStore, type DeclineStore } from './useTarvelRepositoryLinkOffer.ts';
