// The message composer: the door for the chat, the thread pane, message
// editing and the frame's "New message".
export { Composer, type PublicComposerProps as ComposerProps } from './Composer.tsx';
export type { ComposerExtras, ComposerPayload, MentionRef, EmbedRef, PendingMeeting } from './payload.ts';
export type { FileUploadCallbacks, UploadSession } from './attachments.ts';
export { useFileUploadCallbacks, fileUploadCallbacks } from './useFileUploadCallbacks.ts';
export { useAutocompleteData, loadAutocomplete } from './useFetchAutocompleteData.ts';
export { DRAFT_PREFIX, readDraft, type Draft } from './drafts.ts';
export { defaultDraftKey } from './draft-key.ts';
export { browserTelemetry, type TelemetryEnvironment } from './telemetry.ts';
export { desktopTelemetry } from './desktop-telemetry.ts';
export { ComposerHost, useComposerSurface, type ComposerSurface } from './ComposerHost.tsx';
export type { ComposerAiOptions } from './ComposerEditor.tsx';
export type { ComposerMode } from './modes.ts';
export { useComposerTyping } from './useComposerTyping.ts';
// The "@" and "#" suggestion sources other editors offer too.
export { mentionItems, rankMentions, type AutocompleteData, type MentionItem } from './mentions.ts';
export { hashEntries, hashEmptyText, readHashQuery, type Entry as SuggestionEntry } from './triggers.ts';
export { REFERENCE_NODES } from './content-map.ts';
