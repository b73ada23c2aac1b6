// The two places an artifact opens: under its tarvel's page, and the
// workspace's own address, which moves on to the owning tarvel's.
import { useParams } from 'react-router';
import { useTarvelRoute } from '@workspace/tarvel/index.ts';
import { ArtifactPage } from './ArtifactPage.tsx';
import { ArtifactViewsContext, type ArtifactViews } from './views.tsx';

export interface ArtifactRouteProps {
  // Views of kinds built elsewhere (a table's, say).
  views?: ArtifactViews;
  chatInitiallyOpen?: boolean;
}

export function TarvelArtifactDetailRoute({ views, chatInitiallyOpen }: ArtifactRouteProps) {
  const { id = '' } = useParams();
  const route = useTarvelRoute();
  const page = (
    <ArtifactPage
      key={id}
      id={id}
      workspace={route.workspace}
      accountId={route.accountId}
      userId={route.userId}
      tarvel={{ id: route.tarvel.id, slug: route.tarvel.routeName }}
      chatInitiallyOpen={chatInitiallyOpen}
    />
  );
  return views ? <ArtifactViewsContext.Provider value={views}>{page}</ArtifactViewsContext.Provider> : page;
}

export function WorkspaceArtifactRoute({ accountId = '', userId = '' }: { accountId?: string; userId?: string }) {
  const { id = '', workspace = '' } = useParams();
  return <ArtifactPage key={id} id={id} workspace={workspace} accountId={accountId} userId={userId} tarvel={null} />;
}
