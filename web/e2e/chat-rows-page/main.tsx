// A page for the browser tests only: one chat row with its reactions and the
// tarvel's typing line, over a record store that talks to the stand-in named
// by `?api=` (HTTP) and `?ws=` (subscriptions), read through `window.__rows`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { ContentProvider, MessageContent, type Message, type ViewerContext } from '../../src/features/conversation/message-content/index.ts';
import { MoveToTarvelDialog } from '../../src/features/conversation/move/index.ts';
import { TypingIndicator } from '../../src/features/conversation/typing/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { MessageReactions, useReactionMetadata, useReactionToggle, type CustomReactionType } from '../../src/features/conversation/reactions/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const violations: string[] = [];
const moved: unknown[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const environment = standinEnvironment({ api, ws: params.get('ws') ?? '' });

const viewer: ViewerContext = {
  userId: 'user_me',
  now: Date.now(),
  tarvel: { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: false },
};

const first: Message = {
  id: 'tmsg_1',
  clientMessageId: null,
  type: 'user_message',
  payload: { content: 'Shipped it :party_parrot: today' },
  createdAt: '2026-07-14T10:00:00.000Z',
  actorUserId: 'user_a',
  actor: { id: 'user_a', displayName: 'A' },
  externalActor: null,
  guestDisplayName: null,
  author: null,
  workstreamId: null,
  parentMessageId: null,
  replyCount: 0,
  threadTitle: null,
  closedAt: null,
  deletedAt: null,
  editedAt: null,
  editedByUserId: null,
  viewerCanEdit: false,
  viewerCanDelete: false,
  viewerCanRenameThread: false,
  viewerCanCloseThread: false,
  attachments: [],
  reactions: [
    {
      key: 'custom:party_parrot', kind: 'custom', emojiNative: null, customReactionName: 'party_parrot', customReactionFileId: 'file_rt_1',
      customReactionImageUrl: '/parrot.png', count: 1, users: [{ id: 'user_a', displayName: 'A' }], hasReacted: false,
    },
  ],
};

function Row({ reactionTypes }: { reactionTypes: readonly CustomReactionType[] }) {
  const [message, setMessage] = useState(first);
  const reactions = useReactionToggle(message, { viewer, onMessage: setMessage });
  return (
    <article id="row" data-error={reactions.error ?? undefined} data-pending={reactions.pending.size > 0 || undefined}>
      <MessageContent format="runs" content={message.payload.content as string} />
      <MessageReactions message={message} viewer={viewer} reactionTypes={reactionTypes} onMessage={setMessage} toggle={reactions} />
    </article>
  );
}

function Page() {
  const metadata = useReactionMetadata('acct_1');
  return (
    <TooltipProvider>
      <ContentProvider reactionTypes={metadata.reactionTypes}>
        <main style={{ fontSize: 20 }}>
          <Row reactionTypes={metadata.reactionTypes} />
          <TypingIndicator tarvelId="tarvel_a" viewerId={viewer.userId} />
        </main>
        <MoveToTarvelDialog
          tarvels={[{ id: 'tarvel_a', name: 'Alpha' }, { id: 'tarvel_b', name: 'Beta team' }, { id: 'tarvel_c', name: 'Sales' }]}
          currentTarvelId="tarvel_a"
          onMoved={(item, destination, count) => moved.push({ id: item.id, to: destination.id, count })}
        />
        <Toaster />
      </ContentProvider>
    </TooltipProvider>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <Page />
  </RelayEnvironmentProvider>,
);
(window as unknown as { __rows: unknown }).__rows = { violations, moved };
document.title = 'ready';
