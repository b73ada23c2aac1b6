// Window buttons drawn by the page, only where the platform's own chrome
// does not draw them (Windows-style controls).
import { useEffect, useState } from 'react';
import { currentWindowLabel, invoke } from '@ground/platform/index.ts';
import { usePlatform } from './platform-context.ts';

export function WindowControls() {
  const platform = usePlatform();
  const [maximized, setMaximized] = useState(false);
  const label = currentWindowLabel();
  useEffect(() => {
    if (!platform.hasWindowsControls) return undefined;
    const probe = () =>
      void invoke<boolean>('plugin:window|is_maximized', { label })
        .then((v) => setMaximized(v === true))
        .catch(() => {});
    probe();
    window.addEventListener('resize', probe);
    return () => window.removeEventListener('resize', probe);
  }, [platform.hasWindowsControls, label]);
  if (!platform.isDesktop || !platform.hasWindowsControls) return null;
  const run = (cmd: string) => () => void invoke('plugin:window|' + cmd, { label }).catch(() => {});
  return (
    <div className="window-controls" role="group" aria-label="Window controls">
      <button type="button" aria-label="Minimize" onClick={run('minimize')}>
        –
      </button>
      <button
        type="button"
        aria-label={maximized ? 'Restore' : 'Maximize'}
        onClick={() => {
          run('toggle_maximize')();
          setMaximized(!maximized);
        }}
      >
        {maximized ? '❐' : '□'}
      </button>
      <button type="button" aria-label="Close" onClick={run('close')}>
        ×
      </button>
    </div>
  );
}
