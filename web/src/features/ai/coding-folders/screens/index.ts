// The door of the coding-folder screens: the folder list, its dialogs, and
// first tarvels. Each takes the window's coding-folders controller, which is
// null in a browser.
export { FolderList, type FolderListProps, type FolderListTarvel } from './FolderList.tsx';
export { TarvelFolderList } from './TarvelFolderList.tsx';
export { IssueDialog, runRepair, setEntryIgnored, type IssueDialogProps } from './IssueDialog.tsx';
export { FolderSettingsDialog, type FolderSettingsDialogProps } from './FolderSettingsDialog.tsx';
export { ConnectFolderButton, type ConnectFolderButtonProps } from './ConnectFolder.tsx';
export { AddFolderButton, CloneOffer, checkPickedFolder, type AddFolderScope, type AddFolderStep } from './AddFolder.tsx';
export { MissingFolderActions, moveLink } from './MissingFolder.tsx';
export { FirstTarvels, firstTarvelsMemory, type FirstTarvelsMemory, type FirstTarvelsProps } from './FirstTarvels.tsx';
export { NEEDS_DESKTOP } from './shared.tsx';
export { issueEntries, issueActor, issueIdentity, entryForIssue, type IssueEntry } from './issues.ts';
export { progressKey, readProgress, type Progress, type MadeEntry } from './first-tarvels.ts';
export type { SettingsSubject } from './settings.ts';
export { displayPath, issueTitle, toolLabel, RESTART } from './text.ts';
