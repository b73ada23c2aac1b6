// A page for the browser tests only: the workspace frame's desktop signals
// mounted on their own, against the stand-in named by `?api=`, with what
// they did readable through `window.__signals`.
import { useState } from 'react';
import { createRoot } from 'react-dom/client';
import { AppMenuButton, useDesktopPushPolling, useDockBadge, useMenuBridge, useWorkspaceKeys } from '../../src/workspace/desktop-signals/index.ts';

const api = new URLSearchParams(location.search).get('api') ?? '';
const TITLES = Array.from({ length: 12 }, (_, i) => 'Tarvel ' + (i + 1));

const signals = {
  navigations: [] as string[],
  commands: [] as string[],
  keys: [] as string[],
  resets: 0,
  setTitles: (_titles: string[]) => {},
};

function Signals() {
  const [titles, setTitles] = useState(TITLES);
  signals.setTitles = setTitles;
  useDesktopPushPolling({
    workspace: 'alpha',
    user: 'user_ada',
    token: 'test-token',
    apiBase: api,
    navigate: (to) => void signals.navigations.push(to),
    resetSubscriptionClient: () => void (signals.resets += 1),
  });
  useDockBadge(150);
  useMenuBridge({ commands: { 'new-tarvel': () => void signals.commands.push('new-tarvel') }, enabled: { 'new-tarvel': true }, tarvelTitles: titles });
  useWorkspaceKeys({
    openSettings: () => void signals.keys.push('settings'),
    back: () => void signals.keys.push('back'),
    forward: () => void signals.keys.push('forward'),
  });
  return <AppMenuButton />;
}

createRoot(document.getElementById('root')!).render(<Signals />);
(window as unknown as { __signals: typeof signals }).__signals = signals;
document.title = 'ready';
