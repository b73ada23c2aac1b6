// A page for the browser tests only: message content, the highlighter and
// the reaction picker under the application's policy, read from the test
// through `window.__content`.
import { createRoot } from 'react-dom/client';
import { ContentProvider, MessageContent } from '../../src/features/conversation/message-content/index.ts';
import { TooltipProvider } from '../../src/ground/kit/index.ts';
import { QuickReactionBar, ReactionPickerPanel, ReactionPills } from '../../src/features/conversation/reactions/index.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));
const alerts: unknown[] = [];
window.alert = (message?: unknown) => void alerts.push(message);
const opened: string[] = [];
const routed: string[] = [];
const toggles: unknown[] = [];

const AI_MESSAGE = [
  'Here is <img src=x onerror=alert(1)> and [x](javascript:alert(1)).',
  '',
  'Read [the notes](https://example.test/notes?a=1) or www.example.test, then [go home](/acme).',
  '',
  '```js',
  'const answer = 42;',
  '```',
].join('\n');

function Page() {
  return (
    <TooltipProvider>
      <ContentProvider openExternal={(url) => opened.push(url)} openInPage={(path) => routed.push(path)}>
        <section id="ai">
          <MessageContent format="markdown" content={AI_MESSAGE} />
        </section>
        <section id="user">
          <MessageContent format="runs" content={'see https://example.test/user and @date_2026-07-14'} largeEmoji />
        </section>
        <ReactionPills
          reactions={[{ key: 'custom:party_parrot', kind: 'custom', emojiNative: null, customReactionName: 'party_parrot', customReactionFileId: null, customReactionImageUrl: null, count: 1, users: [{ id: 'user_a', displayName: 'Ann' }], hasReacted: false }]}
          viewerId="user_me"
          onToggle={(choice) => toggles.push(choice)}
        />
        <QuickReactionBar shortcuts={[]} reactions={[]} onToggle={(choice) => toggles.push(choice)} />
        <ReactionPickerPanel customTypes={[]} onChoose={(choice) => toggles.push(choice)} />
      </ContentProvider>
    </TooltipProvider>
  );
}

createRoot(document.getElementById('root')!).render(<Page />);
(window as unknown as { __content: unknown }).__content = { violations, alerts, opened, routed, toggles };
document.title = 'ready';
