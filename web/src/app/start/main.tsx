// The boot module of every window: what runs, and in which order, is
// decided here once per page load.
import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { installErrorReports, setupWebviewConsoleLogging } from '@data/boot/index.ts';
import { installPasteMatchStyleBridge } from '@data/boot/index.ts';
import { installDesktopData, installWorkspaceLanes, preloadRecordCache } from '@data/data/index.ts';
import { restoreMainWindowRoute } from '@data/boot/index.ts';
import { applyStoredAppearance, followAppearance } from '@data/boot/index.ts';
import { installDesktopAuth } from '@data/auth/index.ts';
import { SYNC_HOST_LABEL, windowKind } from '@data/boot/index.ts';
import { currentWindowLabel, LogLevel, nativeLog } from '@ground/platform/index.ts';
import './index.css';

async function boot(): Promise<void> {
  applyStoredAppearance();
  followAppearance();
  installErrorReports();
  setupWebviewConsoleLogging();

  const label = currentWindowLabel();
  if (label === SYNC_HOST_LABEL) {
    try {
      const { startSyncHost } = await import('@app/sync-host/index.ts');
      await startSyncHost();
    } catch (error) {
      console.error('[sync-host] failed to boot', error);
    }
    return;
  }

  const element = document.getElementById('root');
  if (!element) return;
  const root = createRoot(element);
  installPasteMatchStyleBridge().catch(() => {});
  await Promise.all([preloadRecordCache(), restoreMainWindowRoute(label).catch(() => null)]);
  // The transport needs the session's hooks before the first request.
  try {
    installDesktopAuth();
  } catch (error) {
    console.error('[Auth] Failed to install the desktop session', error);
  }
  // Seeds the store with the preloaded records, so it comes after the preload.
  try {
    installDesktopData();
    installWorkspaceLanes();
  } catch (error) {
    console.error('[data] Failed to install the live connection and record cache', error);
  }
  const { App } = await import('./App.tsx');
  root.render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
  console.info(`[boot] ${windowKind(label)} window started`);
  reportFirstFrame();
}

// The second animation frame after the first render is the first one the
// user sees; its time goes to the log, where start-up is measured.
function reportFirstFrame(): void {
  requestAnimationFrame(() =>
    requestAnimationFrame(() => {
      nativeLog(LogLevel.Info, `Interface painted its first frame (epoch ms ${Date.now()})`).catch(() => {});
    }),
  );
}

void boot();
