// What the new-artifact page does for each type in its address: make the
// artifact at once, ask a question first (web searches), hand over to
// another editor (themes), or go back to the workspace.

export type CreatedKind = 'document' | 'plan' | 'skill' | 'datatable' | 'todolist';

const NOUNS: Readonly<Record<CreatedKind, string>> = {
  document: 'document',
  plan: 'plan',
  skill: 'skill',
  datatable: 'table',
  todolist: 'todo list',
};

export type CreationPlan =
  | { kind: 'create'; type: CreatedKind; title: string; failure: string; requestId: string | null }
  | { kind: 'webSearch'; requestId: string }
  | { kind: 'theme'; to: string }
  | { kind: 'home'; to: string };

export const WEB_SEARCH_FAILURE = 'Could not start web search';

function workspaceRoot(workspace: string): string {
  return '/' + encodeURIComponent(workspace);
}

// The new-theme editor's address (its editor is a page of its own).
export function newThemePath(workspace: string, tarvelId: string | null): string {
  return workspaceRoot(workspace) + '/themes/new' + (tarvelId ? '?' + new URLSearchParams({ tarvelId }).toString() : '');
}

function isCreated(type: string): type is CreatedKind {
  return Object.hasOwn(NOUNS, type);
}

// `random` makes the request id of a web search opened without a draft.
export function creationPlan(workspace: string, type: string | null, tarvelId: string | null, draft: string | null, random: () => string = () => crypto.randomUUID()): CreationPlan {
  const key = (type ?? '').trim().toLowerCase();
  const drafted = draft !== null && draft.trim() !== '' ? draft.trim() : null;
  if (isCreated(key)) {
    // Tables and todo lists are made once per draft: a second request with
    // the same id answers the first one's artifact.
    const once = key === 'datatable' || key === 'todolist';
    return {
      kind: 'create',
      type: key,
      title: 'Untitled ' + NOUNS[key],
      failure: 'Couldn’t create ' + NOUNS[key],
      requestId: once && drafted ? 'artifact-new-' + drafted : null,
    };
  }
  if (key === 'web_search' || key === 'research') return { kind: 'webSearch', requestId: 'web-search-draft-' + (drafted ?? random()) };
  if (key === 'theme') return { kind: 'theme', to: newThemePath(workspace, tarvelId) };
  return { kind: 'home', to: workspaceRoot(workspace) };
}

export interface CreatedAnswer {
  id: string;
  tarvelName: string;
  canonicalPath?: string | null;
}

// A path below the workspace that the service answered, when it is one:
// nothing that could leave the page's origin or climb out of the workspace.
function workspacePath(path: string | null | undefined): string | null {
  if (typeof path !== 'string' || !path.startsWith('/') || path.startsWith('//')) return null;
  if (/[\u0000-\u001f\u007f\\]/.test(path)) return null;
  const segments = path.split(/[?#]/)[0]!.split('/');
  if (segments.some((s) => s === '..' || s === '.' || /^%2e%2e$|^%2e$/i.test(s))) return null;
  return path;
}

// Where the page goes once the artifact exists: its page under the owning
// tarvel (tables on their schema tab), or for skills the answered page.
export function createdTarget(workspace: string, type: CreatedKind | 'web_search', answer: CreatedAnswer): string {
  const root = workspaceRoot(workspace);
  if (type === 'skill') {
    const own = workspacePath(answer.canonicalPath);
    if (own) return root + own;
  }
  const page = root + '/tarvels/' + encodeURIComponent(answer.tarvelName) + '/artifacts/' + encodeURIComponent(answer.id);
  return type === 'datatable' ? page + '?tab=schema' : page;
}
