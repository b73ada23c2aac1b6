// The shapes of the Apps & Themes home's documents, held by the documents
// table beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as home from './appsHome.ts';

const node = (n: unknown) => n as ConcreteRequest;

export const APPS_HOME_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(home.appsHomeQuery),
    '($tarvelId: ID!) appsHome(tarvelId) { tarvelId items { id kind title description isDraft updatedAt runs7d failures7d useCount lastRunAt } entries { id section title description needsSecret } }',
  ],
];
