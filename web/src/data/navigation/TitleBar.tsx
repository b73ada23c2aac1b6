// Title bars of routes: the history buttons of the workspace, and the bar
// of standalone routes that leads back to the workspace.
import type { ReactNode } from 'react';
import { useNavigation, useWindowOperations } from './NavigationProvider.tsx';
import { hasMacOSTrafficLights, hasWindowsControls } from './platform-traits.ts';
import './navigation.css';

export interface EnvironmentBadge {
  label: string;
  tone: 'development' | 'staging';
}

function Badge({ badge }: { badge?: EnvironmentBadge | null }) {
  if (!badge) return null;
  return (
    <span className="environment-badge" data-tone={badge.tone}>
      {badge.label}
    </span>
  );
}

function chromeAttributes() {
  return {
    'data-drag-region': '',
    'data-traffic-lights': hasMacOSTrafficLights() ? '' : undefined,
    'data-windows-controls': hasWindowsControls() ? '' : undefined,
  };
}

export function HistoryButtons() {
  const { history } = useNavigation();
  const mac = hasMacOSTrafficLights();
  return (
    <>
      <button
        type="button"
        className="history-button"
        aria-label="Back"
        title={'Back (' + (mac ? '⌘[' : 'Ctrl+[') + ')'}
        disabled={!history.canGoBack}
        onClick={history.back}
      >
        ←
      </button>
      <button
        type="button"
        className="history-button"
        aria-label="Forward"
        title={'Forward (' + (mac ? '⌘]' : 'Ctrl+]') + ')'}
        disabled={!history.canGoForward}
        onClick={history.forward}
      >
        →
      </button>
    </>
  );
}

export function StandaloneTitleBar({ title, badge, children }: { title?: ReactNode; badge?: EnvironmentBadge | null; children?: ReactNode }) {
  const navigation = useNavigation();
  const operations = useWindowOperations();
  const target = navigation.workspace ? '/' + navigation.workspace : '/';
  const label = navigation.workspace ? 'Back to workspace' : 'Back to Tarvels';
  return (
    <header className="title-bar" id="standalone-title-bar" {...chromeAttributes()}>
      <span className="title-bar-title">{title}</span>
      <Badge badge={badge} />
      {children}
      <button
        type="button"
        className="secondary"
        id="back-to-workspace"
        onClick={() => {
          if (operations.isExtraWorkspaceWindow()) void operations.openMainAndCloseCurrent(target).catch(() => {});
          else navigation.navigate(target);
        }}
      >
        {label}
      </button>
    </header>
  );
}
