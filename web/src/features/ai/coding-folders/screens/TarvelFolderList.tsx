// The folder list inside a tarvel's page: the tarvel comes from the page.
import { useOptionalTarvelRoute } from '@workspace/tarvel/index.ts';
import type { CodingFoldersController } from '@workspace/local-folders/index.ts';
import { FolderList } from './FolderList.tsx';

export function TarvelFolderList({ controller }: { controller: CodingFoldersController | null }) {
  const route = useOptionalTarvelRoute();
  const tarvel = route ? { id: route.tarvel.id, name: route.tarvel.name, codeSources: route.tarvel.codeSources } : null;
  return <FolderList controller={controller} tarvel={tarvel} />;
}
