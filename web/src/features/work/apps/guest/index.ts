// The public App guest view and its REST guest bridge.
export { PublicAppRoute, PublicAppView, type PublicAppViewProps } from './PublicAppRoute.tsx';
export { createGuestClient, readBootstrap, GuestBridgeError, type GuestClient, type GuestCredentialStore, type GuestBootstrap, type GuestSession } from './guest-client.ts';
export { guestBridgeTransport, GUEST_HEARTBEAT_MS } from './guest-transport.ts';
