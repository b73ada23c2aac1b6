// A page for the browser tests only: the sign-in session module on its own,
// without the application around it, driven from the test through
// `window.__auth`.
// The compiled artifact itself: this page is built without the compiler's plugin.
import AuthContextMeQuery from '../../src/data/session-hooks/__generated__/AuthContextMeQuery.graphql.ts';
import { executeGraphQLRequest } from '../../src/data/transport/desktop.ts';
import * as auth from '../../src/data/auth/index.ts';

interface Recorded {
  changes: unknown[];
  failures: unknown[];
}

const recorded: Recorded = { changes: [], failures: [] };

auth.subscribeCredentialChanges((kind, origin, revision, reason) => recorded.changes.push({ kind, origin, revision, reason }));
auth.desktopSessionManager.addAuthFailureListener((error) => {
  recorded.failures.push({
    message: error.message,
    authWasSent: error.authWasSent,
    authCredentialRevision: error.authCredentialRevision,
    authInvalidationCode: error.authInvalidationCode,
  });
});

const page = {
  ...auth,
  recorded,
  me: () => executeGraphQLRequest(AuthContextMeQuery),
};

(window as unknown as { __auth: typeof page }).__auth = page;
document.title = 'ready';
