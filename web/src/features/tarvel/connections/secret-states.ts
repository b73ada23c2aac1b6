// What an adapter secret's row says about its state and where it goes.

export interface SlotLike {
  kind: string;
  state: string;
  lastError?: string | null;
  destinations: readonly string[];
}

export const SIGN_IN_HINT = 'Run this on your computer to sign in. Tarvels then keeps the sign-in fresh; run it again if it ever expires.';
export const NOWHERE_YET = 'No call sends it anywhere yet.';
export const SIGNS_ONLY = 'Only signs messages inside Tarvels. It is never sent anywhere.';

export const isSignInSlot = (slot: Pick<SlotLike, 'kind'>): boolean => slot.kind === 'oauth';

// Null for a slot that is set and healthy: its row says who set it instead.
export function slotStateLine(slot: SlotLike): string | null {
  switch (slot.state) {
    case 'set':
      return null;
    case 'unbound':
      return isSignInSlot(slot) ? 'Needs a sign-in before the adapter can run.' : 'Needs a value before the adapter can run.';
    case 'expired':
      return 'The sign-in expired or was revoked. Reconnect to resume.';
    case 'unhealthy': {
      const reason = slot.lastError?.trim();
      return reason ? 'The last check failed (' + reason + ').' : 'The last check failed.';
    }
    case 'paused':
      return 'Paused when a publish changed where it is sent. Check where it goes now, then allow it on the new version or set a new value.';
    case 'revoked':
      return "Revoked. The adapter can't use it until it has a new value.";
    default:
      return null;
  }
}

// The places a call sends the secret, or the line that stands for none.
export function destinationsOf(slot: SlotLike): { places: readonly string[]; note: string | null } {
  if (slot.kind === 'hmac_key') return { places: [], note: SIGNS_ONLY };
  return slot.destinations.length === 0 ? { places: [], note: NOWHERE_YET } : { places: slot.destinations, note: null };
}
