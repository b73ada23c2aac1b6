// The page route's operations over the window's record store, read network
// first: a page shows what the service holds now.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import {
  tarvelPagesApplyMutation,
  tarvelPagesDataQuery,
  tarvelPagesDiscardMutation,
  tarvelPagesModuleDataQuery,
  tarvelPagesQuery,
  tarvelPagesRemoveMutation,
  tarvelPagesRevertMutation,
  tarvelPagesSetPageBarMutation,
} from './tarvelPages.ts';
import type { tarvelPagesQuery as PagesQuery } from './__generated__/tarvelPagesQuery.graphql.ts';
import type { tarvelPagesDataQuery as DataQuery } from './__generated__/tarvelPagesDataQuery.graphql.ts';
import type { tarvelPagesModuleDataQuery as ModuleDataQuery } from './__generated__/tarvelPagesModuleDataQuery.graphql.ts';
import type { tarvelPagesApplyMutation as ApplyMutation } from './__generated__/tarvelPagesApplyMutation.graphql.ts';
import type { tarvelPagesDiscardMutation as DiscardMutation } from './__generated__/tarvelPagesDiscardMutation.graphql.ts';
import type { tarvelPagesRevertMutation as RevertMutation } from './__generated__/tarvelPagesRevertMutation.graphql.ts';
import type { tarvelPagesRemoveMutation as RemoveMutation } from './__generated__/tarvelPagesRemoveMutation.graphql.ts';
import type { tarvelPagesSetPageBarMutation as SetBarMutation } from './__generated__/tarvelPagesSetPageBarMutation.graphql.ts';
import type { ApplyAnswer, DataTarget, MoreArgs, PageBar, PageData, TarvelPage, TarvelPages } from './types.ts';

export interface PagesService {
  // null: the tarvel has no pages for this viewer.
  loadPages(tarvelId: string): Promise<TarvelPages | null>;
  // null: the revision or draft is not there, or not for this viewer.
  loadData(target: DataTarget): Promise<PageData | null>;
  loadModuleData(target: DataTarget, more: MoreArgs): Promise<unknown>;
  // null: refused (the draft is no longer open, or its version moved on).
  apply(request: { draftId: string; version: number; addToBar?: boolean; expectedBarVersion?: number }): Promise<ApplyAnswer | null>;
  discard(draftId: string): Promise<boolean>;
  revert(pageId: string, revisionId: string): Promise<TarvelPage | null>;
  remove(pageId: string): Promise<boolean>;
  setBar(tarvelId: string, expectedVersion: number, entries: string[]): Promise<PageBar | null>;
}

// Relay's answers are read-only; the route takes plain copies.
const plain = <T>(value: unknown): T => JSON.parse(JSON.stringify(value ?? null)) as T;

export function relayPagesService(environment: Environment): PagesService {
  return {
    loadPages: async (tarvelId) => plain<TarvelPages | null>((await fetchQueryAsync<PagesQuery>(environment, tarvelPagesQuery, { tarvelId })).tarvelPages),
    loadData: async (target) => {
      const data = (await fetchQueryAsync<DataQuery>(environment, tarvelPagesDataQuery, target)).tarvelPageData as PageData | null | undefined;
      if (!data || typeof data !== 'object') return null;
      return { modules: data.modules && typeof data.modules === 'object' ? data.modules : {}, record: data.record ?? null };
    },
    loadModuleData: async (target, more) => (await fetchQueryAsync<ModuleDataQuery>(environment, tarvelPagesModuleDataQuery, { ...target, ...more })).tarvelPageModuleData ?? null,
    apply: async (input) => plain<ApplyAnswer | null>((await commitMutationAsync<ApplyMutation>(environment, tarvelPagesApplyMutation, { input })).applyTarvelPageDraft),
    discard: async (draftId) => !!(await commitMutationAsync<DiscardMutation>(environment, tarvelPagesDiscardMutation, { draftId })).discardTarvelPageDraft,
    revert: async (pageId, revisionId) => plain<TarvelPage | null>((await commitMutationAsync<RevertMutation>(environment, tarvelPagesRevertMutation, { pageId, revisionId })).revertTarvelPage),
    remove: async (pageId) => !!(await commitMutationAsync<RemoveMutation>(environment, tarvelPagesRemoveMutation, { pageId })).removeTarvelPage,
    setBar: async (tarvelId, expectedVersion, entries) =>
      plain<PageBar | null>((await commitMutationAsync<SetBarMutation>(environment, tarvelPagesSetPageBarMutation, { tarvelId, expectedVersion, entries })).setTarvelPageBar),
  };
}

export const PagesServiceContext = createContext<PagesService | null>(null);

const unavailable = (): Promise<never> => Promise.reject(new Error('No record store for pages'));
const NO_SERVICE: PagesService = { loadPages: unavailable, loadData: unavailable, loadModuleData: unavailable, apply: unavailable, discard: unavailable, revert: unavailable, remove: unavailable, setBar: unavailable };

// Without a record store (a screen tested on its own) every call fails, so
// what embeds a page shows its own fallback.
export function usePagesService(): PagesService {
  const given = useContext(PagesServiceContext);
  const relay = useContext(ReactRelayContext);
  return useMemo(() => given ?? (relay ? relayPagesService(relay.environment as Environment) : NO_SERVICE), [given, relay]);
}
