// The calendar's routes: the workspace's shortcuts land in a tarvel, whose
// own routes show the calendar and the new-event page.
import { WorkspaceIndex } from '@app/frame/layout/index.ts';
import { useOptionalTarvelRoute, useTarvelRoute } from '@app/tarvel-page/index.ts';
import { CalendarHome } from './CalendarHome.tsx';
import { NewEventPage } from './NewEventPage.tsx';
import { VIEW_KEYS } from './views.ts';

export function WorkspaceCalendarRoute() {
  return <WorkspaceIndex suffix="/types/calendar_event" keepQuery />;
}

export function CalendarTypeHome() {
  const route = useTarvelRoute();
  return <CalendarHome workspace={route.workspace} accountId={route.accountId} userId={route.userId || null} storageKey={VIEW_KEYS.tarvel} />;
}

// "calendar/new" lands in a tarvel's "events/new", which shows the page.
export function NewCalendarEventRoute() {
  const route = useOptionalTarvelRoute();
  if (!route) return <WorkspaceIndex suffix="/events/new" keepQuery />;
  return <NewEventPage workspace={route.workspace} accountId={route.accountId} userId={route.userId || null} tarvelId={route.tarvel.id} />;
}
