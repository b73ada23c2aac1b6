// Where an artifact's page sends the window before it shows anything, in
// this order: themes to their editor, meeting transcripts to their event,
// adapters to their type home, an artifact under another tarvel's address
// to its own tarvel's, and plans to their workstream.
import { themeEditorPath } from '@data/navigation/index.ts';
import type { ArtifactKind } from './kind.ts';

export interface RedirectFacts {
  workspace: string;
  id: string;
  kind: ArtifactKind | null;
  // The tarvel of the address; null on the workspace's own artifact route.
  currentTarvelId: string | null;
  pathname: string;
  search: string;
  hash: string;
  // The owning tarvel's id and route name, once the detail answered.
  owner: { id: string; slug: string } | null;
  transcript?: { calendarEventId: string | null; occurrenceStartAt: string | null } | null;
  plan?: { createdByWorkstreamId: string | null; relatedWorkstreamIds: readonly string[] } | null;
}

export interface Redirect {
  to: string;
  replace: boolean;
  // The navigation state of the address goes along.
  keepState: boolean;
}


const enc = encodeURIComponent;
const tarvelBase = (workspace: string, slug: string) => `/${workspace}/tarvels/${enc(slug)}`;

export function planWorkstreamOf(plan: { createdByWorkstreamId: string | null; relatedWorkstreamIds: readonly string[] }): string | null {
  const creator = plan.createdByWorkstreamId;
  if (creator && plan.relatedWorkstreamIds.includes(creator)) return creator;
  return plan.relatedWorkstreamIds[0] ?? creator ?? null;
}

export function artifactRedirect(facts: RedirectFacts): Redirect | null {
  const { workspace, id, kind, owner } = facts;
  if (kind === 'theme') return { to: themeEditorPath(workspace, id), replace: true, keepState: false };
  if (kind === 'meeting_transcript') {
    const eventId = facts.transcript?.calendarEventId;
    if (!eventId) return null;
    const at = facts.transcript?.occurrenceStartAt;
    return { to: `/${workspace}/calendar/${enc(eventId)}` + (at ? '?occurrenceStartAt=' + enc(at) : ''), replace: true, keepState: false };
  }
  if (!owner) return null;
  if (kind === 'adapter') {
    const to = `${tarvelBase(workspace, owner.slug)}/types/integration/${enc(id)}`;
    return facts.pathname === to ? null : { to, replace: true, keepState: false };
  }
  if (facts.currentTarvelId !== owner.id) {
    return { to: `${tarvelBase(workspace, owner.slug)}/artifacts/${enc(id)}${facts.search}${facts.hash}`, replace: true, keepState: true };
  }
  if (kind === 'plan' && facts.plan) {
    const workstream = planWorkstreamOf(facts.plan);
    if (workstream) return { to: `${tarvelBase(workspace, owner.slug)}/${enc(workstream)}`, replace: true, keepState: false };
  }
  return null;
}
