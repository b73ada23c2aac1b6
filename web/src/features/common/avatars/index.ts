// Avatars of people, agents, tarvels and workstreams, and the hover cards
// over them.
export * from './person';
export * from './tarvel';
export * from './workstream';
export * from './hover-cards';
export * from './hover-text';
export { PersonAvatar, AVATAR_COLOURS, type PersonAvatarProps } from './PersonAvatar';
export { TarvelAvatar, type TarvelAvatarInput } from './TarvelAvatar';
export { WorkstreamAvatar } from './WorkstreamAvatar';
export { EntityHoverCard, type EntityHoverCardProps } from './EntityHoverCard';
export { HoverCardBody } from './HoverCardBody';
export { HoverCardProvider, useHoverCardStore } from './HoverCardProvider';
export { PersonAvatarWithMenu } from './PersonAvatarWithMenu';
export { entityHoverFetchers, useEntityDataCallbacks } from './useEntityDataCallbacks';
