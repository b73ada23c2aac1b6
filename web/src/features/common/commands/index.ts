// The workspace commands: ids, keys, labels, routes and menu flags, the one
// dispatcher and its host, "Mention to AI" and the page reference reader.
export * from './ids.ts';
export { commandForKey, isSearchKey, type CommandKeyEvent } from './keys.ts';
export { currentPlatformIsApple, isApplePlatform, searchKeyShortcuts, shortcutLabel, type ShortcutName } from './labels.ts';
export { commandRoute, menuEnabledFlags, type CommandContext, type MenuStateInput, type RailTarvel } from './routing.ts';
export { dispatchCommand, enabledFlagsOf, type DispatcherInput, type FrameCommandHandlers } from './dispatcher.ts';
export { TarvelCommandsProvider, useRegisterTarvelCommands, useTarvelCommandHandlers, type CreatableKind, type TarvelCommandHandlers } from './tarvel-commands.tsx';
export { MentionToAiProvider, useMentionTarget, useMentionToAi, useMentionToAiAction, type MentionClipboard } from './MentionToAi.tsx';
export { MENTION_EXPLAINER_KEY, mentionOf, type PointerObject } from './mention.ts';
export { isObjectId, isObjectLinkUrl, pageLabelOf, readPageReference, type PageReference } from './page-reference.ts';
export { NEW_ITEM_ENTRIES, NEW_ITEM_REPORT, matchingNewItems, newArtifactLink, newItemAttempt, type NewItemEntry } from './new-item.ts';
export { clearOnEscape, isPageSearchKey, pageSearchLabel, usePageSearchShortcut, type PageSearchShortcutOptions } from './page-search.ts';
export { useOpenWorkspaceSearch, WorkspaceCommands, type WorkspaceCommandsProps } from './WorkspaceCommands.tsx';
