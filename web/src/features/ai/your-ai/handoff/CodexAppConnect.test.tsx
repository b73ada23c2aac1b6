import { act } from 'react';
import { createRoot } from 'react-dom/client';
import { expect, it, vi } from 'vitest';
import { CodexAppConnect } from './CodexAppConnect.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

it('is offered only with the Codex app installed, and tells the member to reopen it once its folder is set up', async () => {
  const host = document.createElement('div');
  document.body.append(host);
  const root = createRoot(host);
  const invoke = vi.fn(async (cmd: string) =>
    cmd === 'get_ai_tools_status' ? { tools: [{ toolId: 'codex_desktop', installStatus: 'installed', detectedPath: '/opt/Codex/codex' }] } : { path: '/home/ada/Tarvels/launch-plan' },
  );
  await act(async () => root.render(<CodexAppConnect tarvelId="tarvel_1" workspace="acme" apiUrl="http://localhost:9" invoke={invoke} />));
  const button = [...host.querySelectorAll('button')].find((b) => b.textContent === 'Connect the Codex app');
  expect(host.textContent).toContain('Tarvels sets Codex up on this computer. No password.');
  await act(async () => button!.click());
  expect(invoke).toHaveBeenCalledWith('link_codex_app_tarvel_folder', { tarvelId: 'tarvel_1', workspace: 'acme', apiUrl: 'http://localhost:9' });
  expect(host.querySelector('[role="status"]')?.textContent).toBe("Quit and reopen the Codex app so it loads Tarvels. If Codex asks whether to trust Tarvels' hooks, say yes.");
  act(() => root.unmount());
  host.remove();
});
