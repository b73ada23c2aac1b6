// The tarvel activity feed's door: the block, its store and its rules.
export { TarvelActivityFeed, FeedBlockBoundary, FEED_EMPTY_TEXT, FEED_ERROR_TEXT, type TarvelActivityFeedProps, type FeedAttention } from './TarvelActivityFeed.tsx';
export { relayFeedServices, useTarvelFeedStore, type TarvelFeed } from './useFeed.ts';
export { createFeedStore, type FeedServices, type FeedSink, type FeedState, type FeedStore, type FeedTimers } from './store.ts';
export { addEvents, isAccessError, retryDelayMs, FEED_PAGE_SIZE, MAX_FEED_EVENTS, type FeedActor, type FeedEvent, type FeedObject } from './events.ts';
export { collapseEvents, type FeedEntry } from './entries.ts';
export { rowOf, typeLabel, type FeedContext, type FeedMember, type FeedRow, type RowActor } from './wording.ts';
export { accessibleName, foldBotRuns, mergeRows, sectionOf, sectionRows, type FeedSection, type WorkGroupOf } from './shaping.ts';
export { nextScheduledRun, scheduleLoadState, whenText, type ScheduledTrigger, type LoadState } from './schedule.ts';
export { requestRowOf, withRequests } from './requests.ts';
export { useFeedAttention, useFeedWorkGroups, useTarvelFeedMembers, workGroupsFor, type FeedMembersSource } from './inputs.ts';
