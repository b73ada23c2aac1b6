// A tarvel's type home ("types/:itemType"): the screen of the home, or the
// address it moved to.
import { lazy, useEffect, useState } from 'react';
import { Navigate, useLocation, useParams } from 'react-router';
import { tarvelPath, useTarvelRoute } from '@workspace/tarvel/index.ts';
import { TARVEL_UPLOAD_EVENT, type TarvelUploadDetail } from '@features/common/upload/index.ts';
import { MemoryBoard } from './memory-board.ts';
import { NotHereYet } from './NotHereYet.tsx';
import { typeHomeAnswer } from './redirects.ts';

const TodoListsPage = lazy(() => import('@features/work/tasks/index.ts').then((m) => ({ default: m.TodoListsPage })));
const LibraryHome = lazy(() => import('./library/LibraryHome.tsx').then((m) => ({ default: m.LibraryHome })));
const SkillsHome = lazy(() => import('./skills/SkillsHome.tsx').then((m) => ({ default: m.SkillsHome })));
const DataHome = lazy(() => import('@features/work/data-tables/index.ts').then((m) => ({ default: m.DataHome })));
const AppsHome = lazy(() => import('@features/work/apps-home/index.ts').then((m) => ({ default: m.AppsHome })));
const CalendarTypeHome = lazy(() => import('@features/calendar/calendar/index.ts').then((m) => ({ default: m.CalendarTypeHome })));
const TarvelFilesView = lazy(() => import('@features/work/files/index.ts').then((m) => ({ default: m.TarvelFilesView })));

// Counts the files uploaded into this tarvel while the board is shown, so
// that each one refreshes it.
function useUploadCount(tarvelId: string): number {
  const [count, setCount] = useState(0);
  useEffect(() => {
    const heard = (event: Event) => {
      if ((event as CustomEvent<TarvelUploadDetail>).detail?.tarvelId === tarvelId) setCount((n) => n + 1);
    };
    window.addEventListener(TARVEL_UPLOAD_EVENT, heard);
    return () => window.removeEventListener(TARVEL_UPLOAD_EVENT, heard);
  }, [tarvelId]);
  return count;
}

function MemoryHome({ tarvelId }: { tarvelId: string }) {
  const uploads = useUploadCount(tarvelId);
  return <MemoryBoard tarvelId={tarvelId} refreshKey={uploads} />;
}

export function TarvelTypeHomeRoute() {
  const { itemType = '' } = useParams();
  const location = useLocation();
  const route = useTarvelRoute();
  const answer = typeHomeAnswer(itemType, location.search, location.hash);
  if (answer.kind === 'redirect') return <Navigate to={tarvelPath(route.workspace, route.tarvel.routeName) + '/' + answer.to} replace />;
  switch (answer.home) {
    case 'work':
      return <MemoryHome tarvelId={route.tarvel.id} />;
    case 'todolist':
      return <TodoListsPage />;
    case 'artifact':
      return <LibraryHome />;
    case 'skill':
      return <SkillsHome />;
    case 'app':
      return <AppsHome tarvelId={route.tarvel.id} workspace={route.workspace} tarvelLink={tarvelPath(route.workspace, route.tarvel.routeName)} />;
    case 'calendar_event':
      return <CalendarTypeHome />;
    case 'data':
      return <DataHome tarvelId={route.tarvel.id} filesView={<TarvelFilesView tarvelId={route.tarvel.id} />} />;
    default:
      return <NotHereYet home={answer.home} />;
  }
}
