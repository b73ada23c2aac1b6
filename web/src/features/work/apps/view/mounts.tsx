// The other places an App opens in the workspace: its shared address under
// a tarvel, and a module of a tarvel page.
import { useEffect, useRef, useState } from 'react';
import { useParams } from 'react-router';
// The route's context alone: the tarvel page itself stays out of whatever
// shows an App (the public guest view among them).
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { AppView } from './AppView.tsx';
import { MODULE_MAX_HEIGHT, MODULE_MIN_HEIGHT, moduleHeight } from './rules.ts';

const artifactPath = (workspace: string, tarvelRouteName: string) => (entityId: string) =>
  `/${workspace}/tarvels/${encodeURIComponent(tarvelRouteName)}/artifacts/${encodeURIComponent(entityId)}`;

export function TarvelSharedAppRoute() {
  const { appId = '' } = useParams();
  const route = useTarvelRoute();
  return (
    <div className="app-shared-route">
      <AppView key={appId} appId={appId} tarvelId={route.tarvel.id} entityPath={artifactPath(route.workspace, route.tarvel.routeName)} />
    </div>
  );
}

export interface AppPageModuleProps {
  appId: string | null;
  tarvelId: string;
  workspace: string;
  tarvelSlug: string;
  // The module's settings as written: `height` (160..1,200 px or `fill`),
  // `frame` (`card` or `bare`), `load` (`visible` or `eager`).
  height?: unknown;
  frame?: unknown;
  load?: unknown;
}

export const APP_MODULE_MISSING = 'This module names no App.';

// Mounts its child once the place scrolled into view (or at once when eager).
function useVisibleOnce(eager: boolean) {
  const ref = useRef<HTMLDivElement | null>(null);
  const [shown, setShown] = useState(eager || typeof IntersectionObserver === 'undefined');
  useEffect(() => {
    if (shown || !ref.current) return;
    const observer = new IntersectionObserver((entries) => {
      if (entries.some((e) => e.isIntersecting)) setShown(true);
    });
    observer.observe(ref.current);
    return () => observer.disconnect();
  }, [shown]);
  return { ref, shown };
}

export function AppPageModule({ appId, tarvelId, workspace, tarvelSlug, height, frame, load }: AppPageModuleProps) {
  const sizing = moduleHeight(height);
  const { ref, shown } = useVisibleOnce(load === 'eager');
  const style = sizing.kind === 'fixed' ? { height: sizing.px } : sizing.kind === 'fill' ? { height: '100%', minHeight: MODULE_MIN_HEIGHT } : { minHeight: MODULE_MIN_HEIGHT };
  if (!appId) return <p className="app-module app-module--missing">{APP_MODULE_MISSING}</p>;
  return (
    <div ref={ref} className="app-module" data-frame={frame === 'bare' ? 'bare' : 'card'} data-sizing={sizing.kind} style={style}>
      {shown && (
        <AppView
          appId={appId}
          tarvelId={tarvelId}
          fit={sizing.kind === 'content' ? 'content' : 'fill'}
          minHeight={MODULE_MIN_HEIGHT}
          maxHeight={MODULE_MAX_HEIGHT}
          entityPath={artifactPath(workspace, tarvelSlug)}
        />
      )}
    </div>
  );
}
