// "Connect the Codex app", offered on this computer when the Codex desktop
// app is installed: the desktop sets a folder up for it, and the app has to
// be reopened to load it.
import { useEffect, useState } from 'react';
import { Button, toast } from '@ground/kit/index.ts';
import { loadInstalledApps } from './apps.ts';
import { CODEX_APP_TEXTS, connectCodexApp } from './codex-app.ts';

type Invoke = (cmd: string, args: Record<string, unknown>) => Promise<unknown>;

export function CodexAppConnect({ tarvelId, workspace, apiUrl, invoke }: { tarvelId: string; workspace: string; apiUrl: string; invoke: Invoke }) {
  const [installed, setInstalled] = useState(false);
  const [state, setState] = useState<'idle' | 'working' | 'done'>('idle');
  useEffect(() => {
    let live = true;
    loadInstalledApps(invoke).then(
      (apps) => live && setInstalled(apps.has('codex_app')),
      () => {},
    );
    return () => {
      live = false;
    };
  }, [invoke]);
  if (!installed) return null;
  const connect = async () => {
    setState('working');
    const outcome = await connectCodexApp({ tarvelId, workspace, apiUrl }, invoke);
    if (outcome.ok) setState('done');
    else {
      setState('idle');
      toast.error(outcome.message);
    }
  };
  return (
    <section data-slot="codex-app" aria-label={CODEX_APP_TEXTS.title}>
      <h3>{CODEX_APP_TEXTS.title}</h3>
      <p>{CODEX_APP_TEXTS.description}</p>
      {state === 'done' ? (
        <p role="status">{CODEX_APP_TEXTS.after}</p>
      ) : (
        <Button size="sm" disabled={state === 'working'} onClick={() => void connect()}>
          {CODEX_APP_TEXTS.title}
        </Button>
      )}
    </section>
  );
}
