// A page for the browser tests only: the calendar home and the new-event
// page of "Launch plan" against the stand-in named by `?api=`. The
// workspace's "calendar/new" lands in the tarvel as the frame's landing would.
import { createRoot } from 'react-dom/client';
import { RelayEnvironmentProvider } from 'react-relay';
import { BrowserRouter, Navigate, Route, Routes, useLocation, useParams } from 'react-router';
import { CalendarTypeHome, NewCalendarEventRoute } from '../../src/features/calendar/calendar/index.ts';
import { Toaster, TooltipProvider } from '../../src/ground/kit/index.ts';
import { TarvelRouteContext, type TarvelRouteValue } from '../../src/workspace/tarvel/index.ts';
import { LAUNCH_PLAN_TARVEL } from '../launch-plan-tarvel.ts';
import { standinEnvironment } from '../standin-relay.ts';

const params = new URLSearchParams(location.search);
const environment = standinEnvironment({ api: params.get('api') ?? '', ws: params.get('ws') ?? '' });

const route: TarvelRouteValue = {
  workspace: 'alpha',
  accountId: 'acct_1',
  userId: 'user_standin',
  tarvel: LAUNCH_PLAN_TARVEL,
  isMember: true,
  adminSource: null,
  isAdmin: false,
  memberCount: 3,
  refresh: () => {},
};

function Landing() {
  const { search } = useLocation();
  return <Navigate to={'/alpha/tarvels/launch-plan/events/new' + search} replace />;
}

function EventPage() {
  const { eventId } = useParams();
  return <h1>{'Event page ' + eventId}</h1>;
}

createRoot(document.getElementById('root')!).render(
  <RelayEnvironmentProvider environment={environment}>
    <TooltipProvider>
      <BrowserRouter>
        <Routes>
          <Route path="/alpha/calendar/new" element={<Landing />} />
          <Route path="/alpha/calendar/:eventId" element={<EventPage />} />
          <Route
            path="/alpha/tarvels/launch-plan/*"
            element={
              <TarvelRouteContext.Provider value={route}>
                <Routes>
                  <Route path="types/calendar_event" element={<CalendarTypeHome />} />
                  <Route path="events/new" element={<NewCalendarEventRoute />} />
                </Routes>
              </TarvelRouteContext.Provider>
            }
          />
        </Routes>
      </BrowserRouter>
      <Toaster />
    </TooltipProvider>
  </RelayEnvironmentProvider>,
);
document.title = 'ready';
