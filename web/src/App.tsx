import { useEffect, useState } from 'react';
import { BrowserRouter, Route, Routes, useLocation } from 'react-router';
import { invoke, isDesktop } from './platform/index.ts';
import type { RecordCacheSnapshot } from './boot/preload.ts';

// A read-only command without arguments: its answer shows that the page
// reaches the shell over the bridge.
export const BRIDGE_CHECK_COMMAND = 'get_system_idle_state';

type Answer = { ok: boolean; text: string };

function describe(value: unknown): string {
  if (typeof value === 'string') return value;
  return JSON.stringify(value) ?? String(value);
}

function Workspace() {
  const location = useLocation();
  const [answer, setAnswer] = useState<Answer | null>(null);

  useEffect(() => {
    if (!isDesktop()) return;
    let current = true;
    invoke(BRIDGE_CHECK_COMMAND, {}).then(
      (value) => current && setAnswer({ ok: true, text: describe(value) }),
      (error: unknown) => current && setAnswer({ ok: false, text: describe(error) }),
    );
    return () => {
      current = false;
    };
  }, []);

  return (
    <main className="app">
      <h1>Tarvels</h1>
      <p id="route">{location.pathname + location.search + location.hash}</p>
      {answer && (
        <p id="bridge-answer" data-ok={String(answer.ok)}>
          {answer.text}
        </p>
      )}
    </main>
  );
}

export function App(_props: { recordCache: RecordCacheSnapshot | null }) {
  return (
    <BrowserRouter>
      <Routes>
        <Route path="*" element={<Workspace />} />
      </Routes>
    </BrowserRouter>
  );
}
