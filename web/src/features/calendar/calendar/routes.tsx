// The calendar's routes: a tarvel's own routes show the calendar and the
// new-event page.
import type { ReactNode } from 'react';
import { useOptionalTarvelRoute, useTarvelRoute } from '@workspace/tarvel/index.ts';
import { CalendarHome } from './CalendarHome.tsx';
import { NewEventPage } from './NewEventPage.tsx';
import { VIEW_KEYS } from './views.ts';

export function CalendarTypeHome() {
  const route = useTarvelRoute();
  return <CalendarHome workspace={route.workspace} accountId={route.accountId} userId={route.userId || null} storageKey={VIEW_KEYS.tarvel} tarvelId={route.tarvel.id} />;
}

// A tarvel's "events/new" shows the page; outside a tarvel ("calendar/new")
// the route shows what the workspace hands in: a landing in a tarvel's
// "events/new".
export function NewCalendarEventRoute({ outsideTarvel = null }: { outsideTarvel?: ReactNode }) {
  const route = useOptionalTarvelRoute();
  if (!route) return outsideTarvel;
  return <NewEventPage workspace={route.workspace} accountId={route.accountId} userId={route.userId || null} tarvelId={route.tarvel.id} />;
}
