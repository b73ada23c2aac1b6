// The root fields of the schema's Mutation type. The record cache keeps
// nothing a mutation wrote: its arguments (passwords, one-time codes) sit in
// the storage keys of these fields.
export const MUTATION_FIELDS: ReadonlySet<string> = new Set([
  'login',
  'beginPasswordLogin',
  'completeAccountSelection',
  'createAccountFromAuthenticationAttempt',
  'redeemNativeAuthenticationCode',
  'approveCliDeviceAuthorization',
  'denyCliDeviceAuthorization',
  'createAccountWithPassword',
  'createDesktopAuthSession',
  'refreshDesktopAuthSession',
  'revokeDesktopAuthSession',
  'joinTarvel',
  'reorderTarvel',
  // workspace frame signals
  'createPresenceSession',
  'presenceHeartbeat',
  'endPresenceSession',
  'setPresenceMode',
  'reportViewerRecentPage',
  'markActivityRead',
  'markAllJoinedTarvelActivityRead',
  'acknowledgeCta',
  // frame dialogs and attention marks
  'createTarvel',
  'createTarvelMessage',
  'setEntityAttentionStatus',
  'clearEntityAttentionStatus',
  // top bar
  'switchWorkspace',
  'dismissAiToolSuggestion',
  'moveTarvelItems',
  'moveArtifact',
  'copyArtifact',
  // message composer
  'createFileUploadSession',
  'confirmFileUpload',
  // tarvel chat
  'sendTarvelMessage',
  // thread pane, message actions and attachments
  'markTarvelThreadRead',
  'editTarvelMessage',
  'deleteTarvelMessage',
  'flagTarvelMessageForAction',
  'triggerAiResearch',
  'renameTarvelThread',
  'closeTarvelThread',
  'reopenTarvelThread',
  'moveTarvelMessageToThread',
  'removeTarvelMessageFromThread',
  'dismissLinkPreview',
  // chat rows
  'toggleTarvelMessageReaction',
  'updateItemReaction',
  'setTarvelTyping',
  // needs you
  'snoozeViewerTarvelProblem',
  'unsnoozeViewerTarvelProblem',
  'markNeedsYouAttentionRead',
  'decideReviewFindingOverride',
  'answerThreadDecision',
  'dismissAppRuntimeErrors',
  'dismissTarvelAiQueueSuggestion',
  // desktop coding folders
  'agentPaneRelocateFolder',
]);
