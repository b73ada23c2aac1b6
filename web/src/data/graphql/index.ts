// The catalogue's door: the names every operation goes by, the schema hash,
// and the desktop-session requests that stay plain text.
export * from './operation-names.ts';
export { SCHEMA_HASH } from './schema-hash.ts';
export { DESKTOP_SESSION_REQUESTS, type OperationDocument } from './session.ts';
export { MUTATION_FIELDS } from './mutation-fields.ts';
export { CreateDesktopAuthSession, RefreshDesktopAuthSession, RevokeDesktopAuthSession } from './session.ts';
