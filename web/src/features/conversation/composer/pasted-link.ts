// A link to one of this product's objects, pasted into the composer, becomes
// that object's reference pill; any other link stays a link.
import { isObjectLinkUrl, readPageReference } from '@features/common/commands/index.ts';
import type { Run } from '@features/conversation/message-content/index.ts';
import { entityTypeOf } from '@ground/kit/index.ts';
import { REFERENCE_NODES } from './content-map.ts';
import type { AutocompleteData } from './mentions.ts';

const REFERABLE = new Set<string>(REFERENCE_NODES.map((row) => row[3]));

// The object a pasted text points at, if it is exactly one such link.
export function pastedObjectId(text: string, webOrigin: string): string | null {
  const link = text.trim();
  if (link === '' || /\s/.test(link) || !isObjectLinkUrl(link, webOrigin)) return null;
  const url = new URL(link);
  const reference = readPageReference(url.pathname + url.search);
  if (!reference || reference.kind !== 'item' || !reference.objectId) return null;
  const type = entityTypeOf(reference.objectId);
  return type && REFERABLE.has(type) ? reference.objectId : null;
}

// The pill's run: the object's title when the suggestion data know it.
export function pastedReferenceRun(id: string, data: AutocompleteData | null | undefined): Run {
  const lists = data ? [data.documents, data.datatables, data.calendarEvents, data.tarvels, data.artifacts] : [];
  const known = lists.flatMap((list) => list ?? []).find((item) => item.id === id);
  return { type: 'embed', id, label: known?.title || id };
}
