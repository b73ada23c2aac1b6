// The landing redirect as a screen: it replaces the route with the picked
// tarvel, or says why it cannot.
import { useEffect, useMemo } from 'react';
import { useLocation, useNavigate } from 'react-router';
import './navigation.css';
import { currentLastOpened, landingState, type LandingInput, type LandingState } from './landing.ts';

export interface LandingRedirectProps extends Omit<LandingInput, 'lastOpened' | 'keepQuery'> {
  keepQuery?: boolean;
  onRetry?: () => void;
}

export function useLandingRedirect(props: LandingRedirectProps): LandingState {
  const navigate = useNavigate();
  const location = useLocation();
  const { workspace, candidates, homeTarvelId, directory, suffix, keepQuery } = props;
  const state = useMemo(
    () =>
      landingState({
        workspace,
        candidates,
        lastOpened: currentLastOpened(),
        homeTarvelId,
        directory,
        suffix,
        keepQuery: keepQuery ? location.search : null,
      }),
    [workspace, candidates, homeTarvelId, directory, suffix, keepQuery, location.search],
  );
  const target = state.kind === 'redirect' ? state.to : null;
  const key = location.key;
  useEffect(() => {
    if (!target || movedOn(key)) return;
    navigate(target, { replace: true });
  }, [target, key, navigate]);
  return state;
}

// Whether the window went elsewhere after this render, as a link from outside
// the page does while the landing still waits for its effect: the landing
// must not replace that address. The router keeps each entry's key in the
// history's state; a router without one (in memory) never moves underneath.
function movedOn(renderedKey: string): boolean {
  const current = (window.history.state as { key?: unknown } | null)?.key;
  return typeof current === 'string' && current !== renderedKey;
}

export function LandingRedirect(props: LandingRedirectProps) {
  const state = useLandingRedirect(props);
  if (state.kind === 'redirect') return null;
  if (state.kind === 'loading') {
    return (
      <div className="landing-state" role="status" aria-busy="true" aria-label={state.label}>
        <span className="spinner" aria-hidden="true" />
        <span>{state.label}</span>
      </div>
    );
  }
  return (
    <div className="landing-state" role="alert">
      <h2>{state.title}</h2>
      <p>{state.message}</p>
      {state.canRetry && props.onRetry && (
        <button type="button" className="secondary" onClick={props.onRetry}>
          Retry
        </button>
      )}
    </div>
  );
}
