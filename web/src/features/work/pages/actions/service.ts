// The page actions' service over the window's record store unless a screen
// (or a test) hands one in, and the keys every page's buttons share.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { commitMutationAsync } from '@data/transport/index.ts';
import { fetchQueryAsync } from '@data/transport/index.ts';
import { useYourAiPaneBridge } from '@workspace/tarvel/index.ts';
import { tarvelPageActionsRefOptionsQuery, tarvelPageActionsRunMutation, tarvelPageActionsUndoMutation } from './tarvelPageActions.ts';
import type { tarvelPageActionsUndoMutation as UndoMutation } from './__generated__/tarvelPageActionsUndoMutation.graphql.ts';
import type { tarvelPageActionsRunMutation as RunMutation } from './__generated__/tarvelPageActionsRunMutation.graphql.ts';
import type { tarvelPageActionsRefOptionsQuery as RefOptionsQuery } from './__generated__/tarvelPageActionsRefOptionsQuery.graphql.ts';
import { ActionKeys } from './keys.ts';
import type { ActionAnswer, ActionRequest } from './rules.ts';

export type RefChoice = { id: string; title: string | null };

export interface PageActionsService {
  run(request: ActionRequest & { idempotencyKey: string }): Promise<ActionAnswer>;
  undo(receiptId: string): Promise<{ undone: boolean; message: string | null }>;
  refOptions(revisionId: string, moduleId: string, actionId: string): Promise<Record<string, RefChoice[]>>;
  // Starts a skill run in the Your AI pane; false where no pane can.
  startSkill(skill: string, goal: string): boolean;
  copy(text: string): Promise<void>;
}

export function relayPageActionsService(environment: Environment, startRun: ((run: { slug: string; description: string; goal: string }) => void) | null): PageActionsService {
  return {
    async run(request) {
      const answer = (await commitMutationAsync<RunMutation>(environment, tarvelPageActionsRunMutation, { input: request })).runTarvelPageAction;
      return {
        status: answer.status,
        record: answer.record ? { id: answer.record.id, title: answer.record.title ?? null } : null,
        undoReceiptId: answer.undoReceiptId ?? null,
        message: answer.message ?? null,
      };
    },
    async undo(receiptId) {
      const answer = (await commitMutationAsync<UndoMutation>(environment, tarvelPageActionsUndoMutation, { receiptId })).undoTarvelPageAction;
      return { undone: answer.undone, message: answer.message ?? null };
    },
    async refOptions(revisionId, moduleId, actionId) {
      const data = await fetchQueryAsync<RefOptionsQuery>(environment, tarvelPageActionsRefOptionsQuery, { revisionId, moduleId, actionId });
      return Object.fromEntries(data.queryDatatableRecords.map((o) => [o.field, o.choices.map((c) => ({ id: c.id, title: c.title ?? null }))]));
    },
    startSkill(skill, goal) {
      if (!startRun) return false;
      startRun({ slug: skill, description: '/' + skill, goal });
      return true;
    },
    copy: (text) => (navigator.clipboard ? navigator.clipboard.writeText(text) : Promise.reject(new Error('Copying is not available'))),
  };
}

export const PageActionsServiceContext = createContext<PageActionsService | null>(null);

export function usePageActionsService(): PageActionsService {
  const given = useContext(PageActionsServiceContext);
  const relay = useContext(ReactRelayContext);
  const { startRun } = useYourAiPaneBridge();
  return useMemo(() => {
    if (given) return given;
    if (!relay) throw new Error('Page actions need a record store or a service.');
    return relayPageActionsService(relay.environment as Environment, startRun);
  }, [given, relay, startRun]);
}

// One memory for the window: the same request from another module's copy
// of a button is still the same request.
export const SHARED_ACTION_KEYS = new ActionKeys();
export const ActionKeysContext = createContext<ActionKeys>(SHARED_ACTION_KEYS);
