// Packed only into the frame-signals tests' build, beside the application's
// own boot: mounts the frame's read marking and presence session on request,
// driven from the test through `window.__signals`. Chromium under test keeps
// every page focused, so the window's focus is the test's to say, handed to
// the page as the shell's WebKit hands it: `hasFocus()` and focus or blur
// events on the window.
import { createElement, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { getEnvironment } from '../../src/data/data/desktop.ts';
import { usePresenceSession, useSidebarReadMarking, type PresenceStatus, type SidebarReadRow, type SidebarReadTarget } from '../../src/workspace/signals/index.ts';
import { getDesktopAccessToken } from '../../src/data/transport/index.ts';

let focused = true;
document.hasFocus = () => focused;

let status: PresenceStatus | null = null;
const roots: Root[] = [];

function mount(node: ReactNode): void {
  const host = document.createElement('div');
  document.body.append(host);
  const root = createRoot(host);
  root.render(createElement(RelayEnvironmentProvider, { environment: getEnvironment(), children: node }));
  roots.push(root);
}

function ReadMarking({ target, rows }: { target: SidebarReadTarget; rows: SidebarReadRow[] }): ReactNode {
  useSidebarReadMarking({ target, rows, lane: null });
  return null;
}

function Presence({ presenceMode, token }: { presenceMode: string; token: string | null }): ReactNode {
  status = usePresenceSession({ signedIn: true, presenceMode, token }).status;
  return null;
}

const signals = {
  setFocused(next: boolean) {
    focused = next;
    window.dispatchEvent(new Event(next ? 'focus' : 'blur'));
  },
  mountReadMarking(target: SidebarReadTarget, rows: SidebarReadRow[]) {
    mount(createElement(ReadMarking, { target, rows }));
    return true;
  },
  async mountPresence(presenceMode: string) {
    const token = await getDesktopAccessToken();
    mount(createElement(Presence, { presenceMode, token }));
    return token !== null;
  },
  status: () => status,
  unmountAll() {
    for (const root of roots.splice(0)) root.unmount();
  },
};

(window as unknown as { __signals: typeof signals }).__signals = signals;
