// The routes that only redirect, as pure functions of the route.
import { connectAiRoute, guidanceSectionRoute, type GuidanceSection } from '@data/navigation/index.ts';

const enc = encodeURIComponent;

export const usersIndexTarget = (workspace: string) => '/' + workspace + '/settings/workspace/members';
// Only one's own profile is edited, and it is edited on the profile page.
export const userTarget = (workspace: string, userId: string, search = '') =>
  new URLSearchParams(search).get('edit') === 'true' ? '/' + workspace + '/settings/profile' : usersIndexTarget(workspace) + '?openUser=' + enc(userId);
export const onboardingTarget = (workspace: string) => '/' + workspace + '/settings/workspace';
export const planTarget = (workspace: string, id: string, search: string, hash: string) =>
  '/' + workspace + '/artifacts/' + enc(id) + search + hash;

// "/connect-ai" for someone not signed in: sign in first, then come back
// with only what the route needs.
export function connectAiSignInTarget(search: string): string {
  const query = new URLSearchParams(search);
  const kept = new URLSearchParams();
  const provider = query.get('provider');
  const client = query.get('client');
  if (provider) kept.set('provider', provider);
  if (client) kept.set('client', client);
  const text = kept.toString();
  return '/login?redirect=' + enc('/connect-ai' + (text ? '?' + text : ''));
}

export function connectAiTarget(workspace: string, search: string): string {
  return connectAiRoute(workspace, search);
}

const GUIDANCE: ReadonlySet<string> = new Set(['agent', 'repositories', 'skills', 'memory']);

// The tarvel home with `section` naming a guidance section opens that section.
export function tarvelHomeTarget(workspace: string, tarvelSlug: string, search: string): string | null {
  const section = new URLSearchParams(search).get('section');
  if (!section || !GUIDANCE.has(section)) return null;
  return guidanceSectionRoute(section as GuidanceSection, '/' + workspace + '/tarvels/' + enc(tarvelSlug), search);
}

export function aiActivityTarget(workspace: string, tarvelSlug: string, search: string, hash: string): string {
  return '/' + workspace + '/tarvels/' + enc(tarvelSlug) + '/activity' + search + hash;
}
