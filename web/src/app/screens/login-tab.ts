// Which tab the sign-in screen opens on.
import { SIGNED_IN_BEFORE_KEY } from '@data/session/index.ts';

export type LoginTab = 'signin' | 'create';

export interface LoginTabInputs {
  mode: string | null;
  error: string | null;
  redirect: string | null;
  returnUrl: string | null;
  // "1", another value, null when absent, or undefined when it could not be read.
  signedInBefore: string | null | undefined;
  storedWorkspace: string | null;
}

export function initialLoginTab(inputs: LoginTabInputs): LoginTab {
  if (inputs.mode === 'create' || inputs.mode === 'signin') return inputs.mode;
  if (inputs.error) return 'signin';
  const target = inputs.redirect ?? inputs.returnUrl;
  if (target?.startsWith('/device')) return 'signin';
  if (inputs.signedInBefore === '1' || inputs.signedInBefore === undefined) return 'signin';
  if (inputs.storedWorkspace) return 'signin';
  return 'create';
}

export function readSignedInBefore(): string | null | undefined {
  try {
    return window.localStorage.getItem(SIGNED_IN_BEFORE_KEY);
  } catch {
    return undefined;
  }
}
