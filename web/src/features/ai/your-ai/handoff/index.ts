// Hand-off: prompts handed to AI apps outside the pane, as links or copies.
export { SECRET_KINDS, secretKindIn, looksLikeSecret, type SecretKind } from './secrets.ts';
export { encodeComponent, folderFileUri, isAbsoluteFolder, wellFormed } from './encode.ts';
export { buildHandoffLink, CLAUDE_CHAT_BASE, HANDOFF_TARGETS, launchableLink, offeredTargets, type HandoffTarget, type HandoffTargetSpec, type LinkRefusal, type LinkResult } from './links.ts';
export { COPIED_INSTEAD, COPY_FAILED, handOff, launchHandoffLink, type HandoffOutcome, type LaunchOutcome, type LaunchPorts, type Surface } from './launch.ts';
export { cdCommand, CONNECTABLE_APPS, connectorSteps, connectorUrl, installedApps, loadInstalledApps, type ConnectableApp, type ConnectorSteps, type InstalledApp } from './apps.ts';
export { CODEX_APP_TEXTS, connectCodexApp, type CodexAppOutcome } from './codex-app.ts';
export { CodexAppConnect } from './CodexAppConnect.tsx';
export { RunDialog, RUN_CHOICE_KEY, RUN_FOLDERS_KEY, type RunDialogProps } from './RunDialog.tsx';
