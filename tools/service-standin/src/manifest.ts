// The interface's operation manifest (web/src/data/graphql/operations.json, written
// by its build): the one text of every compiled operation. A request under a
// catalogued name must send exactly that text, and a fixture seeded for one
// must fit its document, so a test cannot pass against an answer the real
// document would never get.
import { Kind, parse, type DocumentNode, type FragmentDefinitionNode, type GraphQLSchema, type OperationDefinitionNode } from 'graphql';
import { documentMisfit } from './fixture-check.ts';

export interface ManifestOperation {
  name: string;
  kind: 'query' | 'mutation' | 'subscription';
  id: string;
  text: string;
}

interface Entry extends ManifestOperation {
  document: DocumentNode;
}

export class Catalogue {
  private entries = new Map<string, Entry>();

  constructor(manifestJson: string) {
    const manifest = JSON.parse(manifestJson) as { operations?: ManifestOperation[] };
    if (!Array.isArray(manifest.operations)) throw new Error('The operation manifest has no operations');
    for (const operation of manifest.operations) {
      this.entries.set(operation.name, { ...operation, document: parse(operation.text) });
    }
  }

  has(name: string): boolean {
    return this.entries.has(name);
  }

  // Why a request under this name is refused, or nothing. A name outside the
  // manifest (the desktop-session requests, a test's own document) passes.
  textProblem(name: string | undefined, query: unknown): string | undefined {
    const entry = name === undefined ? undefined : this.entries.get(name);
    if (!entry || query === entry.text) return undefined;
    return 'The document sent as ' + entry.name + ' is not its compiled text';
  }

  // The first way the data does not fit the operation's document, or nothing.
  fixtureProblem(schema: GraphQLSchema, name: string, data: unknown): string | undefined {
    const entry = this.entries.get(name);
    if (!entry || data === null || data === undefined) return undefined;
    const operation = entry.document.definitions.find((d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION);
    const root = operation && schema.getRootType(operation.operation);
    if (!operation || !root) return 'The schema has no root for ' + name;
    const fragments = new Map(
      entry.document.definitions
        .filter((d): d is FragmentDefinitionNode => d.kind === Kind.FRAGMENT_DEFINITION)
        .map((f) => [f.name.value, f]),
    );
    const problem = documentMisfit(schema, root, operation.selectionSet, fragments, data);
    return problem === undefined ? undefined : 'The fixture for ' + name + ' does not fit its document: ' + problem;
  }
}
