import { useEffect, useMemo, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { detailVariables, relayArtifactService } from '@features/work/artifact-page/index.ts';
import { relayBuildPaneService } from '@features/tarvel/build-pane/index.ts';
import { relayDatatableService } from '@features/work/data-tables/index.ts';
import { tarvelTypeHomeOperationsQuery, type TypeHomeQuery } from '@features/work/tasks/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { operationsOf, pagesOf, recordTypeOf } from './read.ts';
import type { CheckerFunction, CheckerRecordType, CheckerTarvel } from './types.ts';

type Known = Omit<CheckerTarvel, 'pages'>;

async function readTarvel(environment: Environment, tarvelId: string): Promise<Known> {
  const tables = relayDatatableService(environment);
  const artifacts = relayArtifactService(environment);
  const [build, home] = await Promise.all([
    relayBuildPaneService(environment).loadBuildData(tarvelId),
    fetchQueryAsync<TypeHomeQuery>(environment, tarvelTypeHomeOperationsQuery, { tarvelId, withTodoLists: false, withArtifacts: true }),
  ]);
  const listed = home.tarvelTypeHome?.artifacts ?? [];
  const types = await Promise.all(
    build.recordTypes.map(async (type): Promise<CheckerRecordType | null> => {
      if (!type.storedIn) return null;
      const [table, usage] = await Promise.all([tables.getTable(type.storedIn.id), tables.recordUsage(type.storedIn.id)]);
      return recordTypeOf(table, usage, type.keptBy);
    }),
  );
  const functions = await Promise.all(
    listed
      .filter((artifact) => artifact.type === 'function')
      .map(async (artifact): Promise<CheckerFunction> => {
        const detail = await artifacts.loadDetail({ ...detailVariables(artifact.id, 'function'), withChat: false });
        return { id: artifact.id, name: detail.function?.name ?? artifact.title, operations: operationsOf(detail.function?.definition) };
      }),
  );
  return {
    recordTypes: types.filter((type): type is CheckerRecordType => type !== null),
    skills: listed.filter((artifact) => artifact.type === 'skill').map((skill) => skill.slug || skill.title),
    functions,
  };
}

// What the checker needs of a tarvel, read once per tarvel with the reads the
// build pane, the tables and the artifact pages already make; null until it
// is read, or when it could not be. A null tarvel id reads nothing: there is
// nothing to check yet.
export function useCheckerTarvel(
  tarvelId: string | null,
  pages: { id: string; slug: string | null; isRecordView: boolean; recordTypeKey: string | null }[],
): CheckerTarvel | null {
  const environment = useRelayEnvironment();
  const [known, setKnown] = useState<{ tarvelId: string; value: Known } | null>(null);

  useEffect(() => {
    if (tarvelId === null) return;
    let live = true;
    readTarvel(environment, tarvelId).then(
      (value) => live && setKnown({ tarvelId, value }),
      () => live && setKnown(null),
    );
    return () => {
      live = false;
    };
  }, [environment, tarvelId]);

  const pagesKey = JSON.stringify(pagesOf(pages));
  return useMemo(() => {
    if (tarvelId === null || !known || known.tarvelId !== tarvelId) return null;
    return { ...known.value, pages: JSON.parse(pagesKey) as CheckerTarvel['pages'] };
  }, [known, tarvelId, pagesKey]);
}
