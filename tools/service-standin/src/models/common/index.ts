// The common family: what every screen shares (the frame's signals and
// dialogs, the top bar, search, desktop push) and the test's own tools
// (scripted answers, held requests, outbound links). This file is the family's
// door: what the table and the other families take from it.
export { AnswerScripts } from './answer-scripts.ts';
export { FrameDialogsModel } from './frame-dialogs.ts';
export type { ChatRowSink } from './frame-dialogs.ts';
export { FrameSignalsModel } from './frame-signals.ts';
export { outboundLinkAnswer } from './outbound-links.ts';
export { PushDesktopModel } from './push-desktop.ts';
export { SearchModel, searchSeedProblems } from './search.ts';
export { TopbarModel } from './topbar.ts';
export { UnansweredRequests } from './unanswered.ts';
