// Addresses of the sign-ins that finish in the browser.
import { getApiUrl, getGraphQLApiUrl } from '@data/transport/index.ts';

export type BrowserProvider = 'google' | 'slack';

export function googleSignInUrl(redirect: string | null, apiBase: string = getGraphQLApiUrl()): string {
  return apiBase + '/auth/google?source=desktop' + (redirect ? '&returnTo=' + encodeURIComponent(redirect) : '');
}

export function slackSignInUrl(redirect: string | null, webOrigin: string = getApiUrl()): string {
  return webOrigin.replace(/\/+$/, '') + '/auth/slack?source=desktop' + (redirect ? '&returnUrl=' + encodeURIComponent(redirect) : '');
}

export interface SignupChoice {
  workspace: string;
  name: string;
  role: string | null;
  redirect: string | null;
}

export function signupUrl(
  provider: BrowserProvider,
  choice: SignupChoice,
  apiBase: string = getGraphQLApiUrl(),
  webOrigin: string = getApiUrl(),
): string {
  const query = new URLSearchParams({ source: 'desktop', intent: 'signup', signupWorkspace: choice.workspace, signupName: choice.name.trim() });
  if (choice.role) query.set('signupRole', choice.role);
  if (choice.redirect) query.set(provider === 'google' ? 'returnTo' : 'redirect', choice.redirect);
  const base = provider === 'google' ? apiBase + '/auth/google' : webOrigin.replace(/\/+$/, '') + '/auth/slack';
  return base + '?' + query.toString();
}

// A path inside the application: absolute, not protocol-relative.
export function isLocalRedirect(path: string | null | undefined): path is string {
  return typeof path === 'string' && path.startsWith('/') && !path.startsWith('//');
}
