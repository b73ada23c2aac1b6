// What the session and the data layer share, kept apart from the session so
// that the data layer's first frame does not load the session's provider:
// the hooks the data layer registers for sign-in and sign-out, and the
// session's documents (the user is read through the record store).
export * from './hooks.ts';
export * from './AuthContext.ts';
