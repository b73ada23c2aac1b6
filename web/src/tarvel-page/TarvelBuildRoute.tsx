// The older full-page build route: sends the person to the page's build
// pane when the address says where, else shows the section it names.
import { Navigate, useLocation, useParams } from 'react-router';
import { readTarvelPath } from './address.ts';
import { locationOfOldSection, oldBuildPathTarget, tarvelPath } from './build-location.ts';
import { BuildLocationName } from './TarvelLayoutRoute.tsx';

export function TarvelBuildRoute() {
  const { workspace = '', tarvelSlug = '' } = useParams();
  const location = useLocation();
  const base = tarvelPath(workspace, tarvelSlug);
  const rest = location.pathname.startsWith(base) ? location.pathname.slice(base.length) : '';
  const target = oldBuildPathTarget(workspace, tarvelSlug, rest, location);
  if (target) return <Navigate to={target} replace />;
  const section = readTarvelPath(rest).buildSection ?? 'pages';
  const shown = locationOfOldSection(section) ?? { tab: 'build' as const, sub: 'pages', detail: null };
  return (
    <section className="tarvel-build-route">
      <BuildLocationName location={shown} />
    </section>
  );
}
