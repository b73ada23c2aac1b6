// A page for the browser tests only: an event's page at the workspace's
// and at a tarvel's address, over a record store that talks to the
// stand-in named by `?api=` (HTTP) and `?ws=` (subscriptions), inside a
// workspace frame that knows the viewer. The address and the history's
// length are readable through `window.__event`.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Route, Routes, useLocation } from 'react-router';
import { CalendarEventDetailRoute, WorkspaceCalendarEventRoute } from '../../src/features/calendar/event/index.ts';
import { WorkspaceFrameContext, type WorkspaceFrameValue } from '../../src/workspace/frame/context.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? undefined });
// The test's own query stays out of the page's addresses.
history.replaceState(null, '', location.pathname + (params.get('q') ? '?' + params.get('q') : ''));

const frame = { identity: { accountId: 'acct_standin', userId: 'user_standin', workspace: 'alpha', displayName: 'Stand-in user', avatarUrl: null, isAdmin: false, isSuperuser: false, presenceMode: null } } as unknown as WorkspaceFrameValue;
const state = { path: '', historyLength: 0 };

function Here() {
  const location = useLocation();
  state.path = location.pathname + location.search;
  state.historyLength = history.length;
  return (
    <p id="route" hidden>
      {location.pathname + location.search}
    </p>
  );
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <WorkspaceFrameContext.Provider value={frame}>
      <TooltipProvider>
        <BrowserRouter>
          <Here />
          <Routes>
            <Route path="/:workspace/calendar/:eventId" element={<WorkspaceCalendarEventRoute />} />
            <Route path="/:workspace/tarvels/:tarvelSlug/events/:eventId" element={<CalendarEventDetailRoute />} />
            <Route path="*" element={<p data-slot="elsewhere">Elsewhere</p>} />
          </Routes>
        </BrowserRouter>
        <Toaster />
      </TooltipProvider>
    </WorkspaceFrameContext.Provider>
  </RelayEnvironmentProvider>,
);
(window as unknown as { __event: typeof state }).__event = state;
document.title = 'ready';
