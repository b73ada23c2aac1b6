// A sign-in finished in the default browser: the window draws a proof, sends
// its challenge with the browser address, and accepts exactly one callback
// that carries the proof's state back, within ten minutes.
import { invoke } from '@ground/platform/index.ts';

export const NATIVE_SIGN_IN_LIFETIME_MS = 600_000;

export interface NativeSignInProof {
  state: string;
  codeVerifier: string;
}

interface PendingNativeSignIn {
  proof: NativeSignInProof;
  expiresAt: number;
  callbackAccepted: boolean;
  attemptToken: string | null;
}

export type CallbackAcceptance = 'navigation-only' | 'accepted' | 'rejected';

export function base64url(bytes: Uint8Array): string {
  let binary = '';
  for (const b of bytes) binary += String.fromCharCode(b);
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function randomValue(): string {
  const bytes = new Uint8Array(32);
  crypto.getRandomValues(bytes);
  return base64url(bytes);
}

export async function codeChallengeFor(codeVerifier: string): Promise<string> {
  const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(codeVerifier));
  return base64url(new Uint8Array(digest));
}

// Hands an address to the default browser through the shell's opener.
export function openInBrowser(url: string): Promise<void> {
  return invoke<void>('plugin:opener|open_url', { url });
}

export class NativeSignInStore {
  private pending: PendingNativeSignIn | null = null;

  constructor(
    private readonly now: () => number = Date.now,
    private readonly open: (url: string) => Promise<void> = openInBrowser,
  ) {}

  async start(url: string): Promise<void> {
    const proof = { state: randomValue(), codeVerifier: randomValue() };
    const pending: PendingNativeSignIn = {
      proof,
      expiresAt: this.now() + NATIVE_SIGN_IN_LIFETIME_MS,
      callbackAccepted: false,
      attemptToken: null,
    };
    this.pending = pending;
    const target = new URL(url);
    target.searchParams.set('nativeState', proof.state);
    target.searchParams.set('nativeCodeChallenge', await codeChallengeFor(proof.codeVerifier));
    try {
      await this.open(target.toString());
    } catch (error) {
      if (this.pending === pending) this.pending = null;
      throw error;
    }
  }

  accept(nativeState: string | null, attemptToken: string | null): CallbackAcceptance {
    const pending = this.pending;
    if (!nativeState && !pending) return 'navigation-only';
    if (!pending || pending.callbackAccepted || this.now() >= pending.expiresAt || nativeState !== pending.proof.state) {
      return 'rejected';
    }
    pending.callbackAccepted = true;
    pending.attemptToken = attemptToken;
    return 'accepted';
  }

  // The proof of the pending sign-in while it is valid.
  currentProof(): NativeSignInProof | null {
    const pending = this.pending;
    return pending && this.now() < pending.expiresAt ? pending.proof : null;
  }

  // The proof when the pending sign-in belongs to this attempt and is valid.
  proofForAttempt(attemptToken: string): NativeSignInProof | null {
    const pending = this.pending;
    if (!pending || pending.attemptToken !== attemptToken) return null;
    return this.now() < pending.expiresAt ? pending.proof : null;
  }

  // True when a sign-in of this attempt is pending but its time ran out.
  hasExpiredAttempt(attemptToken: string): boolean {
    const pending = this.pending;
    return pending !== null && pending.attemptToken === attemptToken && this.now() >= pending.expiresAt;
  }

  isExpired(proof: NativeSignInProof): boolean {
    const pending = this.pending;
    return !pending || pending.proof !== proof || this.now() >= pending.expiresAt;
  }

  // The attempt token of a valid pending sign-in.
  attemptToken(): string | null {
    const pending = this.pending;
    return pending && this.now() < pending.expiresAt ? pending.attemptToken : null;
  }

  end(): void {
    this.pending = null;
  }
}

// One pending browser sign-in per window.
export const nativeSignIn = new NativeSignInStore();

export function startNativeSignIn(url: string): Promise<void> {
  return nativeSignIn.start(url);
}
