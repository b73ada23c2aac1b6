// A page for the browser tests only: a tarvel's pane beside stand-in
// content in a 1,400 px frame (the full width on a narrow screen). The pane
// starts in "Your AI"; `?mode=build` starts it in the build view, and
// leaving the build view is counted in `window.__pane`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { TarvelPaneLayout, type TarvelPaneMode } from '../../src/app/tarvel-page/pane/index.ts';

const violations: string[] = [];
document.addEventListener('securitypolicyviolation', (e) => violations.push(`${e.violatedDirective} ${e.blockedURI}`));
const state = { violations, leftBuild: 0 };

const params = new URLSearchParams(location.search);

function Page() {
  const [mode, setMode] = useState<TarvelPaneMode>(params.get('mode') === 'build' ? 'build' : 'ai');
  return (
    <div id="frame">
      <TarvelPaneLayout
        tarvelId="tarvel_launch"
        mode={mode}
        focus={null}
        openQuestions={2}
        onLeaveBuild={() => {
          state.leftBuild += 1;
          setMode('ai');
        }}
        pane={<div id="pane-body">{mode === 'build' ? 'Build sections' : 'Your AI sessions'}</div>}
        content={<div id="content">Chat</div>}
      />
    </div>
  );
}

createRoot(document.getElementById('root')!).render(<Page />);
(window as unknown as { __pane: unknown }).__pane = state;
document.title = 'ready';
