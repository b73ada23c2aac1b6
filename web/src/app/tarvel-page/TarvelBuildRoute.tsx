// The older full-page build route, inside the tarvel's page: the page has
// already sent every old path that names a place in its build pane there,
// so what is left shows the section the path names.
import { useLocation, useParams } from 'react-router';
import { readTarvelPath } from '@workspace/tarvel/index.ts';
import { locationOfOldSection, tarvelPath } from '@workspace/tarvel/index.ts';
import { BuildLocationName } from './TarvelLayoutRoute.tsx';

export function TarvelBuildRoute() {
  const { workspace = '', tarvelSlug = '' } = useParams();
  const location = useLocation();
  const base = tarvelPath(workspace, tarvelSlug);
  const rest = location.pathname.startsWith(base) ? location.pathname.slice(base.length) : '';
  const section = readTarvelPath(rest).buildSection ?? 'pages';
  const shown = locationOfOldSection(section) ?? { tab: 'build' as const, sub: 'pages', detail: null };
  return (
    <section className="tarvel-build-route">
      <BuildLocationName location={shown} />
    </section>
  );
}
