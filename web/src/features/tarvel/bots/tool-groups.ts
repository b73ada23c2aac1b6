// What bots may use inside a tarvel, by group; each bot uses only the ones
// its definition allows.
export interface ToolGroup {
  key: string;
  label: string;
  description: string;
  operations: number;
}

export const TOOL_GROUPS: readonly ToolGroup[] = [
  { key: 'work', label: 'Memory and tasks', description: 'Read and file Memory, add and update tasks, defer issues, and raise attention.', operations: 30 },
  { key: 'threads', label: 'Threads and messages', description: 'Post, reply, edit, and close threads in this Tarvel, and raise and answer decisions.', operations: 19 },
  { key: 'documents', label: 'Documents and plans', description: 'Write and update documents and plans, tag and place items.', operations: 12 },
  { key: 'tables', label: 'Tables and records', description: 'Read, add, and change rows, and manage record types.', operations: 26 },
  { key: 'calendar', label: 'Calendar and meetings', description: 'Create and update events and work with meeting transcripts.', operations: 20 },
  { key: 'pages', label: 'Pages', description: "Read and draft the Tarvel's pages.", operations: 10 },
  { key: 'apps', label: 'Apps, Tools, and adapters', description: 'Build and run Apps, Data adapters, and the triggers that run Tools.', operations: 25 },
  { key: 'connections', label: 'Connected services', description: 'Read and post through Slack, Discord, email, Google, and adapters the Agent is allowed.', operations: 18 },
  { key: 'agents', label: 'Agents and Skills', description: 'Manage other Agents, Skills, and themes.', operations: 27 },
  { key: 'research', label: 'Search and research', description: 'Search the Tarvel, read any item, run web searches, and read AI session history.', operations: 14 },
  { key: 'tarvel', label: 'Tarvel and workspace', description: "Read and update the Tarvel's setup, purpose, Guidance, members, and decision queues.", operations: 47 },
];
