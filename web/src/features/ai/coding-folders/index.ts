// This computer's coding folders: the controller, its provider and hooks,
// and the rules the folder screens show.
export type * from '@workspace/local-folders/index.ts';
export {
  CodingFoldersProvider,
  agentPaneDevice,
  useCodingFolders,
  useCodingFoldersState,
  useCodingFolderAttention,
  useCodingFolderSuggestions,
  useHookHealthRefresh,
  FOLDER_STATUS_REFRESHED,
  type CodingFoldersProviderProps,
} from './provider.tsx';
export { createCodingFoldersController, DesktopCodingFolders, PICKER_TITLE, SIGN_IN_FOR_PREFERENCES, COMPUTER_UNKNOWN, type CodingFoldersOptions } from './controller.ts';
export { createDeviceReader, type DeviceReader } from './device.ts';
export { TOOL_LABELS, ALL_TOOLS, toolLabel, issueTitle, actorOf, issueIdentity, isMissing, isUnassigned, type Actor } from './issues.ts';
export {
  issueEntries,
  personIssues,
  statusLine,
  bindingAttention,
  tarvelAttention,
  badges,
  unverifiedNotice,
  waitsOnHookStatus,
  localFoldersOf,
  ALL_NETWORK_TITLE,
  ALL_NETWORK_DIALOG_TITLE,
  type IssueEntry,
  type IssueMember,
  type StatusLine,
  type Attention,
  type Badge,
  type LocalFolderOfTarvel,
} from './folder-list.ts';
export { suggestionsOf, cliRetryError, BACKUP_AND_REPLACE_CONFIRMATION, type FolderSuggestion } from './suggestions.ts';
export { REPAIR_BATCH } from './auto-repair.ts';
export { readDevice } from './answers.ts';
export { ConnectFolderButton, FirstTarvels, NEEDS_DESKTOP, TarvelFolderList, displayPath } from './screens/index.ts';
