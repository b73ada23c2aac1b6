// Page actions: a module's buttons (or one record's) with their forms, the
// run confirmation, idempotency keys, answers and undo.
export { ModuleActions, ActionForm, fieldLabel, skillGoal, SKILL_COPIED, type ModuleActionsProps, type ActionFormProps } from './ModuleActions.tsx';
export { PageActionsServiceContext, ActionKeysContext, relayPageActionsService, usePageActionsService, type PageActionsService, type RefChoice } from './service.ts';
export { visibleActions, matchesWhen, actionRequest, answerView, runConfirmation, formTitle, NOT_APPLIED, UNDO_MS, ANSWER_TEXTS, type ActionRequest, type ActionAnswer, type AnswerView } from './rules.ts';
export { ActionKeys, ACTION_KEY_PREFIX, REMEMBERED_ACTION_KEYS } from './keys.ts';
export { tarvelPageActionsUndoMutation } from './tarvelPageActions.ts';
export type { tarvelPageActionsUndoMutation as TarvelPageActionsUndoMutation } from './__generated__/tarvelPageActionsUndoMutation.graphql.ts';
export type { ModuleDefinition, PageRecord, ActionPage, PageAction } from './types.ts';
