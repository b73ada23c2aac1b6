// The three desktop-session requests. They are the only documents written
// as plain text: the session manager sends them on its own road, outside the
// record store, with no operation name, so they are not in the catalogue.
import type { GraphQLOperation } from '@data/transport/index.ts';

export interface OperationDocument extends GraphQLOperation {
  name: string;
  operationKind: 'query' | 'mutation' | 'subscription';
  text: string;
}

function doc(name: string, operationKind: OperationDocument['operationKind'], text: string): OperationDocument {
  return { name, operationKind, text };
}

export const CreateDesktopAuthSession = doc(
  'CreateDesktopAuthSession',
  'mutation',
  `mutation CreateDesktopAuthSession($input: CreateDesktopAuthSessionInput!) {
  createDesktopAuthSession(input: $input) { accessToken accessTokenExpiresAt refreshToken session { id } }
}`,
);

export const RefreshDesktopAuthSession = doc(
  'RefreshDesktopAuthSession',
  'mutation',
  `mutation RefreshDesktopAuthSession($refreshToken: String!) {
  refreshDesktopAuthSession(refreshToken: $refreshToken) { success accessToken accessTokenExpiresAt errorCode }
}`,
);

export const RevokeDesktopAuthSession = doc(
  'RevokeDesktopAuthSession',
  'mutation',
  `mutation RevokeDesktopAuthSession($id: ID!) {
  revokeDesktopAuthSession(id: $id)
}`,
);

export const DESKTOP_SESSION_REQUESTS: readonly OperationDocument[] = [
  CreateDesktopAuthSession,
  RefreshDesktopAuthSession,
  RevokeDesktopAuthSession,
];
