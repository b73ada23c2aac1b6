// A page for the browser tests only: one composer over a record store that
// talks to the stand-in named by `?api=`. `?thread=<root>` writes in a thread
// whose only recipient is the viewer; `?failSend=1` makes sends fail. Sent
// content, typing signals and policy violations are read through
// `window.__composer`. `?ai=1` offers the AI mode.
import { useMemo, useState } from 'react';
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { browserTelemetry, Composer, ComposerHost, fileUploadCallbacks, useComposerSurface, type ComposerExtras, type ComposerSurface } from '../../src/features/conversation/composer/index.ts';
import type { Block } from '../../src/features/conversation/message-content/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));
const sent: { content: Block[]; extras: ComposerExtras }[] = [];
const typing: boolean[] = [];
const arrowUps: number[] = [];
const copied: string[] = [];
// What the editor put on the clipboard, read in the same copy event.
document.addEventListener('copy', (e) => copied.push(e.clipboardData?.getData('text/plain') ?? ''));

const params = new URLSearchParams(location.search);
const api = params.get('api') ?? '';
const thread = params.get('thread');
const failSend = params.get('failSend') === '1';
const withAi = params.get('ai') === '1';
// `?host=peek` docks the composer through the host, under a surface of 600 px.
const hosted = params.get('host');
const aiSent: Block[][] = [];
// `?edit=1` starts from a message's content, as editing does.
const editing = params.get('edit') === '1';
const cancels: number[] = [];
const EDITED: Block[] = [{ type: 'paragraph', runs: [{ type: 'text', text: 'Was ', marks: ['bold'] }, { type: 'mention', id: 'user_ada', label: 'Ada Lovelace' }] }];

const environment = standinEnvironment({ api });
const uploads = fileUploadCallbacks(environment);
const telemetry = browserTelemetry({ origin: new URL(api).origin, release: 'test-build', getAccessToken: () => 'token-1' });

let replaceFromTest: (requestKey: string, text: string) => void = () => undefined;

function Page() {
  const [mounted, setMounted] = useState(true);
  const [replacement, setReplacement] = useState<{ requestKey: string; content: string } | null>(null);
  replaceFromTest = (requestKey, text) => setReplacement({ requestKey, content: text });
  return (
    <div style={{ maxWidth: 640, margin: '200px auto 0' }}>
      <button type="button" onClick={() => setMounted((m) => !m)}>
        Toggle composer
      </button>
      {mounted ? (
        <Composer
          tarvelId="tarvel_launch"
          threadRootMessageId={thread}
          accountId="acct_1"
          autoFocus
          threadRecipients={thread ? ['user_me'] : null}
          showAttachmentButton
          telemetry={telemetry}
          ai={withAi ? { onSubmit: (content) => void aiSent.push(content), waitingCount: 12 } : null}
          fileUploadCallbacks={uploads}
          onTypingChange={(isTyping) => typing.push(isTyping)}
          onArrowUp={() => arrowUps.push(Date.now())}
          initialContent={editing ? EDITED : null}
          replacement={replacement}
          draftKey={editing ? null : undefined}
          clearOnSend={!editing}
          onCancel={editing ? () => cancels.push(Date.now()) : undefined}
          onSend={async (content, extras) => {
            if (failSend) throw new Error('The service refused the message');
            sent.push({ content, extras });
          }}
        />
      ) : null}
    </div>
  );
}

function HostedSurface() {
  const [anchor, setAnchor] = useState<HTMLDivElement | null>(null);
  const [height, setHeight] = useState(0);
  const surface = useMemo<ComposerSurface | null>(
    () =>
      anchor
        ? {
            surfaceKey: 'tarvel-chat',
            composerKey: 'tarvel-chat:tarvel_launch',
            anchorElement: anchor,
            presentation: hosted === 'peek' ? 'peek' : 'full',
            maxWidthPx: 480,
            composer: { tarvelId: 'tarvel_launch', accountId: 'acct_1', onSend: (content, extras) => void sent.push({ content, extras }) },
            onHeightChange: setHeight,
          }
        : null,
    [anchor],
  );
  useComposerSurface(surface);
  return <div ref={setAnchor} data-testid="surface" data-composer-height={height} style={{ position: 'absolute', left: 100, top: 50, width: 600, height: 400 }} />;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      {hosted ? (
        <ComposerHost>
          <HostedSurface />
        </ComposerHost>
      ) : (
        <Page />
      )}
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __composer: unknown }).__composer = { violations, sent, typing, arrowUps, copied, aiSent, cancels, replace: (key: string, text: string) => replaceFromTest(key, text) };
document.title = 'ready';
