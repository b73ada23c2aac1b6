// What the guest view shows when a public App cannot be opened: the two
// access refusals name their way in; everything else offers another try.
import { TransportFailure } from '../bridge/types.ts';
import { GuestBridgeError } from './guest-client.ts';

export type GuestAccessScreen = {
  kind: 'denied' | 'login' | 'failed';
  title: string;
  message: string;
  action: string;
};

export const ACCESS_TEXT = {
  deniedTitle: 'You don’t have access',
  deniedMessage: 'This App wasn’t shared with the account you’re signed in to. Switch to the account it was shared with, or ask the owner for access.',
  deniedAction: 'Switch account',
  loginTitle: 'Sign in to open this App',
  loginMessage: 'This App is shared with specific people. Sign in with the account it was shared with.',
  loginAction: 'Sign in',
  failedTitle: 'Unable to open this public app',
  failedAction: 'Try again',
} as const;

export function accessScreen(error: { code: string; message: string }): GuestAccessScreen {
  if (error.code === 'PUBLICATION_DENIED') {
    return { kind: 'denied', title: ACCESS_TEXT.deniedTitle, message: ACCESS_TEXT.deniedMessage, action: ACCESS_TEXT.deniedAction };
  }
  if (error.code === 'PUBLICATION_LOGIN_REQUIRED') {
    return { kind: 'login', title: ACCESS_TEXT.loginTitle, message: ACCESS_TEXT.loginMessage, action: ACCESS_TEXT.loginAction };
  }
  return { kind: 'failed', title: ACCESS_TEXT.failedTitle, message: error.message, action: ACCESS_TEXT.failedAction };
}

// The code and message of whatever stopped the bootstrap.
export function failureOf(error: unknown): { code: string; message: string } {
  if (error instanceof TransportFailure) {
    if (error.kind === 'network') return { code: 'NETWORK_ERROR', message: 'Tarvels could not be reached. The connection was interrupted.' };
    if (error.status === 429) return { code: 'RATE_LIMITED', message: 'Tarvels is busy. Try again in a moment.' };
    return { code: 'SERVICE_UNAVAILABLE', message: 'Tarvels is temporarily unavailable (HTTP ' + String(error.status) + ').' };
  }
  if (error instanceof GuestBridgeError) return { code: error.code, message: error.message };
  return { code: 'UNKNOWN', message: error instanceof Error && error.message !== '' ? error.message : 'Something went wrong.' };
}
