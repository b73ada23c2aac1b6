// The update panel: bottom right, above everything, hidden until there is
// something to say.
import { Component, useEffect, useState, useSyncExternalStore, type ReactNode } from 'react';
import { invoke } from '@ground/platform/index.ts';
import { listenWithMenuReplay } from '@data/boot/index.ts';
import {
  downloadPercent,
  dismissShown,
  MENU_CHECK_UPDATES,
  panelButtons,
  panelHidden,
  panelText,
  panelTitle,
  progressLabel,
  reportPageError,
  UpdateController,
  type PanelButton,
} from './updater.ts';
import './desktop.css';

class PanelBoundary extends Component<{ children: ReactNode }, { failed: boolean }> {
  state = { failed: false };
  static getDerivedStateFromError() {
    return { failed: true };
  }
  componentDidCatch(error: unknown) {
    reportPageError('Update panel failed', error);
  }
  render() {
    return this.state.failed ? null : this.props.children;
  }
}

function Panel({ controller }: { controller: UpdateController }) {
  const state = useSyncExternalStore(controller.subscribe, controller.getState);
  const [logError, setLogError] = useState<string | null>(null);

  useEffect(() => controller.start(), [controller]);
  useEffect(() => {
    let stop: (() => void) | undefined;
    let stopped = false;
    listenWithMenuReplay(MENU_CHECK_UPDATES, () => void controller.explicitCheck()).then(
      (unlisten) => (stopped ? unlisten() : (stop = unlisten)),
      () => {},
    );
    return () => {
      stopped = true;
      stop?.();
    };
  }, [controller]);

  if (panelHidden(state)) return null;
  const progress = progressLabel(state);
  const percent = downloadPercent(state);
  const act: Record<PanelButton, () => void> = {
    'Install & Restart': () => void controller.install(),
    'Try Again': () => void controller.install(),
    Later: () => controller.dismiss(),
    'Check Again': () => void controller.explicitCheck(),
    'Reload App': () => window.location.reload(),
    'Open Log File': () => {
      setLogError(null);
      invoke('open_app_log_file', {}).catch((e: unknown) => setLogError(e instanceof Error ? e.message : String(e)));
    },
  };
  return (
    <section className="update-panel" role="status" aria-live="polite" data-state={state.status}>
      <header>
        <h2>{panelTitle(state)}</h2>
        {dismissShown(state) && (
          <button type="button" className="update-panel-dismiss" aria-label="Dismiss" onClick={() => controller.dismiss()}>
            ×
          </button>
        )}
      </header>
      <p>{panelText(state)}</p>
      {state.status === 'failed' && state.error && <p className="update-panel-error">{state.error}</p>}
      {progress && (
        <div className="update-panel-progress">
          <progress max={100} value={state.status === 'downloading' ? (percent ?? undefined) : undefined} />
          <span>{progress}</span>
        </div>
      )}
      {logError && <p className="update-panel-error">{logError}</p>}
      <div className="update-panel-buttons">
        {panelButtons(state).map((b) => (
          <button key={b} type="button" onClick={act[b]}>
            {b}
          </button>
        ))}
      </div>
    </section>
  );
}

export function UpdatePanel({ controller }: { controller: UpdateController }) {
  return (
    <PanelBoundary>
      <Panel controller={controller} />
    </PanelBoundary>
  );
}
