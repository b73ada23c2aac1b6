// The participant drawer: opened with a person's id wherever a name is shown.
export { participantKindOf, drawerTitleOf, type ParticipantKind } from './kinds.ts';
export type { ParticipantLoaders } from './types.ts';
export { DrawerClipboardContext, type DrawerClipboard } from './MentionButton.tsx';
export {
  ParticipantDrawerProvider,
  ParticipantLoadersContext,
  ParticipantName,
  RelayParticipantLoaders,
  WorkspaceParticipantDrawer,
  useParticipantDrawer,
  type ParticipantDrawerProviderProps,
  type ParticipantDrawerValue,
} from './ParticipantDrawer.tsx';
export { relayParticipantLoaders, UserDrawerContextEmailUserQuery, UserDrawerContextExternalTarvelUserQuery, UserDrawerContextSlackUserQuery, UserDrawerContextUserQuery } from './UserDrawerContext.ts';
