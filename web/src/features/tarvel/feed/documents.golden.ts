// The shapes of the activity feed's documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as feed from './useTarvelFeed.ts';

const node = (n: unknown) => n as ConcreteRequest;
const ACTOR =
  'actor { kind userId workstreamId label functionId triggerRunId workstreamAvatar { workstreamClass touchedItemCount majorityItemKind originatingAi liveness activeUntil } }';
const OBJECT = 'object { kind id title appPresentation }';
const EVENT = 'id tarvelId occurredAt verb adminAction subjectUserId summary childId';

export const FEED_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(feed.useTarvelFeedQuery), `($tarvelId: ID!, $first: Int!) tarvelFeed(tarvelId, first) { ${EVENT} ${ACTOR} ${OBJECT} }`],
  [node(feed.useTarvelFeedEventSubscription), `($tarvelId: ID!) tarvelFeedEvent(tarvelId) { ${EVENT} signal ${ACTOR} ${OBJECT} }`],
];
