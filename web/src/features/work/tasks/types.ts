// The task model as the screens read it: plain data copied out of the
// service's answers, so the rules never depend on the record store.

export type TodoStatus = 'pending' | 'in_progress' | 'blocked' | 'completed';
export type TodoPriority = 'low' | 'medium' | 'high';
export type PropertyType = 'text' | 'number' | 'boolean' | 'date' | 'url' | 'json';
export type AiStatus = 'waiting_for_session' | 'launched' | 'running' | 'blocked' | 'done';
export type AiTargetKind = 'any_session' | 'tool' | 'worker';

export interface TaskUser {
  id: string;
  displayName: string | null;
  avatarUrl?: string | null;
}

export interface TaskActor {
  kind: 'user' | 'agent' | string;
  userId: string | null;
  agentType: string | null;
  displayName: string | null;
}

export interface TaskProperty {
  key: string;
  type: PropertyType;
  value: unknown;
}

export interface TaskReference {
  id: string;
  role: 'source' | 'result';
  kind: 'tarvel_message' | 'tarvel_thread' | 'artifact' | 'workstream' | 'external_url';
  accessible: boolean;
  targetId: string | null;
  url: string | null;
  label: string | null;
  resolvedLabel: string | null;
  webUrl: string | null;
  excerpt: string | null;
  referenceIndex: number;
}

export interface TaskAiTarget {
  kind: string | null;
  tool: string | null;
  ownerUserId: string | null;
}

export interface TodoItem {
  id: string;
  title: string;
  description: string | null;
  completionNote: string | null;
  status: TodoStatus;
  completed: boolean;
  completedAt: string | null;
  priority: TodoPriority | null;
  dueAt: string | null;
  deferredUntil: string | null;
  itemIndex: number;
  sectionId: string | null;
  version: number;
  assigneeActor: TaskActor | null;
  customProperties: TaskProperty[];
  references: TaskReference[];
  tags: string[];
  aiStatus: string | null;
  aiTarget: TaskAiTarget | null;
  aiLaunchTool: string | null;
  aiSessionWorkstreamId: string | null;
  aiQuestion: { text: string; askedAt: string | null } | null;
  todoListId: string;
  listTitle: string | null;
  metadata?: unknown;
  createdAt?: string | null;
  updatedAt?: string | null;
}

export interface TodoListSection {
  id: string;
  title: string;
  sectionIndex: number;
}

export interface TodoList {
  id: string;
  title: string;
  description: string | null;
  canEdit: boolean;
  workGroupId: string | null;
  assignableUsers: TaskUser[];
  sections: TodoListSection[];
  items: TodoItem[];
}

export interface TaskConflict {
  code: string;
  message: string | null;
  currentItem: TodoItem | null;
}

// A write's answer: the task as saved, or the service's refusal with the
// task as it is now.
export type TaskWriteAnswer = { item: TodoItem; conflict?: null } | { item?: null; conflict: TaskConflict };
