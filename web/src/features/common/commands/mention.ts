// "Mention to AI": the object under the pointer (newest registration wins)
// and the link and label that are copied for it.
import { entityTypeOf } from '@ground/kit/index.ts';
import { entityRouteById, tarvelPath, threadRoute } from '@data/navigation/index.ts';
import { pageLabelOf, readPageReference } from './page-reference.ts';

export const MENTION_EXPLAINER_KEY = 'tarvels:mention-to-ai-explainer';

export interface PointerObject {
  id: string;
  title: string;
}

export interface PointerObjectRegistry {
  register(object: PointerObject): () => void;
  current(): PointerObject | null;
}

// Rows name their actions button "<title> actions"; the mention names the object.
export function mentionTitleOf(title: string): string {
  return title.replace(/ actions$/, '');
}

export function createPointerObjectRegistry(): PointerObjectRegistry {
  let stack: { object: PointerObject }[] = [];
  return {
    register(object) {
      const entry = { object: { id: object.id, title: mentionTitleOf(object.title) } };
      stack = [...stack, entry];
      return () => {
        stack = stack.filter((e) => e !== entry);
      };
    },
    current: () => stack.at(-1)?.object ?? null,
  };
}

export interface MentionInput {
  registered: PointerObject | null;
  // The tarvel open in the window (its route name), if any.
  tarvel: string | null;
  workspace: string | null;
  origin: string;
  // The current path with its query, workspace included.
  location: string;
}

export interface Mention {
  text: string;
  label: string;
}

const MODULE_REFERENCE = /^[^#\s]+#module=[^#\s]+$/;

function objectLink(id: string, input: MentionInput): string {
  if (MODULE_REFERENCE.test(id) || !input.workspace) return id;
  // A message opens as the thread it starts, in its tarvel.
  const route =
    entityTypeOf(id) === 'TarvelMessage' && input.tarvel ? threadRoute(tarvelPath(input.tarvel), id) : entityRouteById(id, { tarvel: input.tarvel });
  return route ? input.origin + '/' + input.workspace + route : id;
}

export function mentionOf(input: MentionInput): Mention {
  if (input.registered && input.tarvel) {
    return { text: objectLink(input.registered.id, input), label: input.registered.title || 'this item' };
  }
  const reference = readPageReference(input.location, { tarvel: input.tarvel });
  const label = reference ? pageLabelOf(reference) : 'this item';
  if (input.workspace) return { text: input.origin + input.location, label };
  return { text: reference?.objectId ?? input.location, label };
}

export function copiedMessage(label: string): string {
  return 'Copied mention for AI: ' + label;
}
