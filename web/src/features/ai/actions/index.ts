// AI actions: the user's pending decisions on what an AI prepared to
// publish, their review, the banner of one target, and the "Run on" picker.
export { AiActionsProvider, useAiActions, useOptionalAiActions, type AiActionsProviderProps, type AiActionsValue } from './AiActionsProvider.tsx';
export { AiActionsTargetBanner, type AiActionsTargetBannerProps } from './TargetBanner.tsx';
export { AiActionCompactRow, type AiActionCompactRowProps } from './CompactRow.tsx';
export { ReviewCard, type ReviewCardProps } from './ReviewCard.tsx';
export { RunOnPicker, type RunOnPickerProps } from './RunOnPicker.tsx';
export { runOnLabel, runOnEntries, type RunOnEntry, type RunOnLabel } from './run-on.ts';
export { AiActionsServicesContext, relayAiActionsServices, type AiActionsConnection } from './service.ts';
export { actionPath, addressedAction, resultPath, type PathContext, type AddressedAction } from './navigation.ts';
export { parseAiAction, parseReview, reviewSource, type AiAction, type AppPublicationReview, type AiActionOperation, type AiActionStatus, type AiActionTargetKind, type ReviewSource } from './validate.ts';
