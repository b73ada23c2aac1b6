// The directory's data and its two writes, over the compiled documents.
import { useCallback, useEffect, useRef, useState } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { fetchQuery } from 'relay-runtime';
import { commitMutationAsync } from '../transport/mutation';
import type { tarvelsTarvelsDirectoryQuery as DirectoryQuery } from './__generated__/tarvelsTarvelsDirectoryQuery.graphql';
import type { layoutTitlebarJoinTarvelMutation as JoinMutation } from './__generated__/layoutTitlebarJoinTarvelMutation.graphql';
import type { layoutTitlebarReorderTarvelMutation as ReorderMutation } from './__generated__/layoutTitlebarReorderTarvelMutation.graphql';
import { layoutTitlebarJoinTarvelMutation, layoutTitlebarReorderTarvelMutation } from './layoutTitlebar';
import type { DirectoryEntry } from './rules';
import { directoryEntryOf, tarvelsTarvelsDirectoryQuery } from './tarvels';

export const DIRECTORY_LOAD_ERROR = "Couldn't load tarvels.";
export const DIRECTORY_EMPTY_ANSWER = 'Tarvels directory returned no data.';

export interface TarvelDirectoryState {
  entries: DirectoryEntry[] | null;
  loading: boolean;
  error: string | null;
  refresh: (reason: string) => void;
}

// A failed refresh keeps the entries it had; only the newest answer lands.
export function useTarvelDirectory(): TarvelDirectoryState {
  const environment = useRelayEnvironment();
  const [entries, setEntries] = useState<DirectoryEntry[] | null>(null);
  const [loading, setLoading] = useState(true);
  const [error, setError] = useState<string | null>(null);
  const generation = useRef(0);
  const refresh = useCallback(
    (reason: string) => {
      const mine = ++generation.current;
      setLoading(true);
      fetchQuery<DirectoryQuery>(environment, tarvelsTarvelsDirectoryQuery, {}, { fetchPolicy: 'network-only' })
        .toPromise()
        .then((data) => {
          if (mine !== generation.current) return;
          if (!data?.tarvelDirectory) throw new Error(DIRECTORY_EMPTY_ANSWER);
          setEntries(data.tarvelDirectory.map(directoryEntryOf));
          setError(null);
        })
        .catch((failure: unknown) => {
          if (mine !== generation.current) return;
          console.warn('Tarvels directory refresh failed', reason, failure);
          setError(DIRECTORY_LOAD_ERROR);
        })
        .finally(() => mine === generation.current && setLoading(false));
    },
    [environment],
  );
  useEffect(() => refresh('initial'), [refresh]);
  return { entries, loading, error, refresh };
}

export interface DirectoryWrites {
  join: (tarvelId: string) => Promise<{ id: string; name: string } | null>;
  reorder: (tarvelId: string, afterTarvelId: string | null, beforeTarvelId: string | null) => Promise<void>;
}

export function useDirectoryWrites(refresh: (reason: string) => void): DirectoryWrites {
  const environment = useRelayEnvironment();
  return {
    join: async (tarvelId) => {
      const answer = await commitMutationAsync<JoinMutation>(environment, layoutTitlebarJoinTarvelMutation, { tarvelId });
      refresh('join-tarvel');
      return answer.joinTarvel ?? null;
    },
    reorder: async (tarvelId, afterTarvelId, beforeTarvelId) => {
      await commitMutationAsync<ReorderMutation>(environment, layoutTitlebarReorderTarvelMutation, { tarvelId, afterTarvelId, beforeTarvelId });
      refresh('reorder-tarvel');
    },
  };
}
