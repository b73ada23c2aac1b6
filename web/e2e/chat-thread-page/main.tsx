// A page for the browser tests only: the thread pane with message actions
// and the attachment strip on its rows, over a record store that talks to
// the stand-in named by `?api=`. `?root=` names the thread, `?manager=1`
// lets the viewer manage the tarvel. Read through `window.__thread`.
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { ContentProvider, type Message, type ViewerContext } from '../../src/features/conversation/message-content/index.ts';
import { MessageActions, MessageContextMenu, MessageEditor } from '../../src/features/conversation/chat/actions/index.ts';
import { AttachmentStrip, LinkMetadataStore } from '../../src/features/conversation/attachments/index.ts';
import { PlainThreadRow, ThreadPane, createThreadOperations, type ThreadRowContext } from '../../src/features/conversation/chat/thread/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));
const copied: string[] = [];
const opened: string[] = [];

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const rootMessageId = params.get('root') ?? 'tmsg_root';
const manager = params.get('manager') === '1';

const environment = standinEnvironment({ api });

const viewer = (): ViewerContext => ({
  userId: 'user_me',
  now: Date.now(),
  tarvel: { accountVisible: true, private: false, viewerIsMember: true, viewerCanManage: manager },
});
const operations = createThreadOperations(environment, viewer);
const linkMetadata = new LinkMetadataStore((urls) => operations.fetchLinkMetadata(urls));
const clipboard = { writeText: async (text: string) => void copied.push(text) };

function Row({ message, context }: { message: Message; context: ThreadRowContext }) {
  const [editing, setEditing] = useState(false);
  const handlers = {
    message,
    inThread: !context.isRoot,
    clipboard,
    onEdit: () => setEditing(true),
    onDelete: (id: string) => operations.deleteMessage(id),
    onDeleted: (gone: Message) => context.replace(gone),
    onFlag: (id: string) => operations.flagMessage(id),
    onResearch: (id: string) => operations.triggerResearch(id),
    onUnthread: (id: string) => operations.removeFromThread(id),
  };
  return (
    <MessageContextMenu {...handlers}>
      <div data-testid={'row-' + message.id} className="test-row">
        {editing ? (
          <MessageEditor
            message={message}
            onSave={async (id, payload) => {
              const edited = await operations.editMessage(id, payload);
              if (edited) context.replace(edited);
            }}
            onDone={() => setEditing(false)}
          />
        ) : (
          <PlainThreadRow message={message} />
        )}
        {message.deletedAt ? null : (
          <AttachmentStrip
            message={message}
            linkMetadata={linkMetadata}
            onDismissPreview={(url) => void operations.dismissLinkPreview(message.id, url).then((m) => m && context.replace(m))}
            getAccessToken={async () => null}
          />
        )}
        <MessageActions {...handlers} />
      </div>
    </MessageContextMenu>
  );
}

function Page() {
  const render = useMemo(() => (message: Message, context: ThreadRowContext) => <Row message={message} context={context} />, []);
  return (
    <ThreadPane tarvelId="tarvel_launch" rootMessageId={rootMessageId} operations={operations} renderMessage={render} composer={<div data-testid="composer">composer</div>} />
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <ContentProvider openExternal={(url) => opened.push(url)} openInPage={() => {}}>
        <Page />
      </ContentProvider>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __thread: unknown }).__thread = { violations, copied, opened };
document.title = 'ready';
