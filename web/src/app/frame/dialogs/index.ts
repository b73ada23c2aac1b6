// The frame's dialogs: create, join, new message and make a copy.
export { FrameDialogsProvider, useFrameDialogs, CREATE_REFRESH_REASON, MESSAGE_REFRESH_REASON, type FrameDialogs, type FrameDialogsProviderProps } from './FrameDialogsProvider';
export { CopyArtifactDialog, type CopyArtifactDialogProps } from './CopyArtifactDialog';
export { CreateTarvelDialog, type CreateTarvelDialogProps } from './CreateTarvelDialog';
export { NewMessageDialog, CHOOSE_TARVEL_FIRST, EMPTY_DRAFT, type MessageDraft, type NewMessageComposerSlot, type NewMessageDialogProps } from './NewMessageDialog';
export { COPY_ARTIFACT_EVENT, MAKE_A_COPY_LABEL, canMakeCopy, dispatchCopyArtifact, type CopyArtifactDetail } from '@workspace/dialogs/index.ts';
export {
  COPY_FAILED_LOG, CopyRefused, CREATE_FAILED_LOG, JOIN_FAILED_LOG, NO_MESSAGE_RETURNED, copyArtifact, createTarvel, joinTarvelLogged, sendGlobalMessage,
  type CopiedItem, type CopyRequest, type CreatedTarvel, type SentMessage,
} from './requests';
export * from './rules';
export { layoutTitlebarCreateTarvelMutation } from './layoutTitlebar';
export { layoutGlobalCreateTarvelMessageMutation } from './layoutGlobal';
