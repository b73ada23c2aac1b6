// A tarvel's type home ("types/:itemType"): the screen of the home, or the
// address it moved to.
import { lazy } from 'react';
import { Navigate, useLocation, useParams } from 'react-router';
import { tarvelPath, useTarvelRoute } from '../tarvel-page/index.ts';
import { MemoryBoard } from './memory-board.ts';
import { NotHereYet } from './NotHereYet.tsx';
import { typeHomeAnswer } from './redirects.ts';

const TodoListsPage = lazy(() => import('../tasks/index.ts').then((m) => ({ default: m.TodoListsPage })));
const LibraryHome = lazy(() => import('./library/LibraryHome.tsx').then((m) => ({ default: m.LibraryHome })));
const SkillsHome = lazy(() => import('./skills/SkillsHome.tsx').then((m) => ({ default: m.SkillsHome })));

export function TarvelTypeHomeRoute() {
  const { itemType = '' } = useParams();
  const location = useLocation();
  const route = useTarvelRoute();
  const answer = typeHomeAnswer(itemType, location.search, location.hash);
  if (answer.kind === 'redirect') return <Navigate to={tarvelPath(route.workspace, route.tarvel.routeName) + '/' + answer.to} replace />;
  switch (answer.home) {
    case 'work':
      return <MemoryBoard tarvelId={route.tarvel.id} />;
    case 'todolist':
      return <TodoListsPage />;
    case 'artifact':
      return <LibraryHome />;
    case 'skill':
      return <SkillsHome />;
    default:
      return <NotHereYet home={answer.home} />;
  }
}
