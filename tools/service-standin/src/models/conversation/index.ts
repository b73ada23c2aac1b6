// The conversation family: chat, threads, reactions, the lanes and sidebar
// that show them, the composer and the people in a conversation. This file is
// the family's door: what the table and the other families take from it.
export { ChatActivityLanes } from './chat-activity-lanes.ts';
export { ComposerModel, UPLOAD_PATH } from './composer.ts';
export { ParticipantsModel, participantsSeedProblems } from './participants.ts';
export { SidebarLaneModel } from './sidebar-lane.ts';
export { checkChatSection, seedChatSection } from './tarvel-chat-seed.ts';
export { TarvelChatModel } from './tarvel-chat.ts';
export { TarvelFeedModel } from './tarvel-feed.ts';
export { TarvelMessageStore } from './tarvel-messages.ts';
export { TarvelReactionsModel } from './tarvel-reactions.ts';
export { TarvelThreadModel } from './tarvel-thread.ts';
export { ThreadCardModel, threadCardsSeedProblems } from './thread-cards.ts';
