// Tasks: todo lists, the task page and handing a task to an AI tool.
export type * from './types.ts';
export * from './order.ts';
export * from './patches.ts';
export * from './draft.ts';
export * from './ai.ts';
export * from './send.ts';
export { CommitQueue } from './commit-queue.ts';
export { COLLAPSED_LISTS_KEY } from './collapsed.ts';
export { TASK_TEXTS, ownerLabel } from './task-page.ts';
export { relayTasksService, TasksServiceContext, useTasksService, type TasksService } from './services.ts';
export { TodoListEditor, type TodoListEditorProps } from './TodoListEditor.tsx';
export { TodoListsPage } from './TodoListsPage.tsx';
export { TarvelTaskRoute } from './TarvelTaskRoute.tsx';
// The type homes' one read, which the Library shares.
export { tarvelTypeHomeOperationsQuery } from './graphql/tarvelTypeHomeOperations.ts';
export type { tarvelTypeHomeOperationsQuery as TypeHomeQuery } from './graphql/__generated__/tarvelTypeHomeOperationsQuery.graphql.ts';
