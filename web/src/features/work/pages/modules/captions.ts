// The titles and lines of the built-in modules, shown when a module has no
// title of its own.
export const MODULE_CAPTIONS: Record<string, { title: string; text: string }> = {
  work: { title: 'Memory', text: "This Tarvel's groups and what's in them." },
  item: { title: 'Item', text: 'Shown in place where this page runs.' },
  discussion: { title: 'Discussion', text: 'No replies yet.' },
  attention: { title: 'Waiting on you', text: 'What waits on you in this Tarvel.' },
  sessions: { title: 'AI sessions', text: 'AI sessions working here.' },
  feed: { title: 'Recent Activity', text: 'What people and their AI did here.' },
};
