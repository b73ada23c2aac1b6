// The one place the board asks for a type's label, so that moving onto the
// shared item-type module is one edit.
const LABELS: Record<string, string> = {
  thread: 'Thread',
  document: 'Document',
  skill: 'Skill',
  datatable: 'Datatable',
  app: 'App',
  canvas: 'Canvas',
  theme: 'Theme',
  plan: 'Plan',
  web_search: 'Web search',
  todolist: 'Todo list',
  calendar_event: 'Calendar event',
  file: 'File',
  workstream: 'AI task',
};

export const itemTypeLabel = (key: string): string => LABELS[key] ?? 'Artifact';
