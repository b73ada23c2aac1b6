// Where an action and its result open: the action's target page with the
// action named in the query, and a result only at a path of this window.
import { localPath } from './list.ts';
import { reviewSource, type AiAction, type ReviewSource } from './validate.ts';

export interface PathContext {
  workspace: string;
  // a tarvel's page ("/<workspace>/tarvels/<name>"), null when unknown here
  tarvelPath(tarvelId: string): string | null;
  // the page of the tarvel the window shows, null outside a tarvel
  currentTarvelPath: string | null;
}

export function actionPath(action: Pick<AiAction, 'id' | 'targetKind' | 'targetId'>, source: ReviewSource, context: PathContext): string {
  const activity = context.currentTarvelPath ? context.currentTarvelPath + '/activity' : '/';
  let base = activity;
  if (source !== 'AI_ACTIVITY') {
    if (action.targetKind === 'APP') base = '/' + encodeURIComponent(context.workspace) + '/artifacts/' + encodeURIComponent(action.targetId);
    else if (action.targetKind === 'TARVEL') base = context.tarvelPath(action.targetId) ?? activity;
  }
  return base + '?action=' + encodeURIComponent(action.id) + '&actionSource=' + encodeURIComponent(source);
}

export function resultPath(action: Pick<AiAction, 'resultResource'>): string | null {
  return localPath(action.resultResource?.webPath);
}

export interface AddressedAction {
  id: string;
  source: ReviewSource;
}

export function addressedAction(search: string): AddressedAction | null {
  const query = new URLSearchParams(search);
  const id = query.get('action');
  return id ? { id, source: reviewSource(query.get('actionSource')) } : null;
}
