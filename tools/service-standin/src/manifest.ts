// The interface's operation manifest (web/src/graphql/operations.json, written
// by its build): the one text of every compiled operation. A request under a
// catalogued name must send exactly that text, and a fixture seeded for one
// must fit its document, so a test cannot pass against an answer the real
// document would never get.
import {
  getNamedType,
  isAbstractType,
  isLeafType,
  isListType,
  isNonNullType,
  isObjectType,
  Kind,
  parse,
  type DocumentNode,
  type FragmentDefinitionNode,
  type GraphQLObjectType,
  type GraphQLOutputType,
  type GraphQLSchema,
  type OperationDefinitionNode,
  type SelectionSetNode,
} from 'graphql';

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
    const problem = objectProblem(schema, fragments, root, operation.selectionSet, data, []);
    return problem === undefined ? undefined : 'The fixture for ' + name + ' does not fit its document: ' + problem;
  }
}

type Fragments = Map<string, FragmentDefinitionNode>;

function at(path: (string | number)[]): string {
  return path.length === 0 ? '' : ' (at ' + path.join('.') + ')';
}

function objectProblem(
  schema: GraphQLSchema,
  fragments: Fragments,
  type: GraphQLObjectType,
  selectionSet: SelectionSetNode,
  value: unknown,
  path: (string | number)[],
): string | undefined {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return 'Expected an object for ' + type.name + at(path);
  const record = value as Record<string, unknown>;
  for (const selection of selectionSet.selections) {
    if (selection.kind === Kind.FRAGMENT_SPREAD) {
      const fragment = fragments.get(selection.name.value);
      if (!fragment) return 'Unknown fragment ' + selection.name.value;
      if (fragment.typeCondition.name.value !== type.name && !isAbstractType(schema.getType(fragment.typeCondition.name.value))) continue;
      const problem = objectProblem(schema, fragments, type, fragment.selectionSet, value, path);
      if (problem) return problem;
      continue;
    }
    if (selection.kind === Kind.INLINE_FRAGMENT) {
      const condition = selection.typeCondition?.name.value;
      if (condition !== undefined && condition !== type.name && !isAbstractType(schema.getType(condition))) continue;
      const problem = objectProblem(schema, fragments, type, selection.selectionSet, value, path);
      if (problem) return problem;
      continue;
    }
    const name = selection.name.value;
    if (name === '__typename') continue;
    const field = type.getFields()[name];
    if (!field) return 'The schema has no field ' + type.name + '.' + name;
    const key = selection.alias?.value ?? name;
    const problem = valueProblem(schema, fragments, type.name + '.' + name, field.type, selection.selectionSet, record[key], [...path, key]);
    if (problem) return problem;
  }
  return undefined;
}

function valueProblem(
  schema: GraphQLSchema,
  fragments: Fragments,
  field: string,
  type: GraphQLOutputType,
  selectionSet: SelectionSetNode | undefined,
  value: unknown,
  path: (string | number)[],
): string | undefined {
  if (isNonNullType(type)) {
    if (value === null || value === undefined) return 'Cannot return null for non-nullable field ' + field + '.' + at(path);
    return valueProblem(schema, fragments, field, type.ofType, selectionSet, value, path);
  }
  if (value === null || value === undefined) return undefined;
  if (isListType(type)) {
    if (!Array.isArray(value)) return 'Expected a list for field ' + field + '.' + at(path);
    for (let i = 0; i < value.length; i += 1) {
      const problem = valueProblem(schema, fragments, field, type.ofType, selectionSet, value[i], [...path, i]);
      if (problem) return problem;
    }
    return undefined;
  }
  if (isLeafType(type)) {
    try {
      type.serialize(value);
      return undefined;
    } catch (error) {
      return (error as Error).message + at(path);
    }
  }
  let concrete = getNamedType(type);
  if (isAbstractType(concrete)) {
    const typename = (value as { __typename?: unknown }).__typename;
    const resolved = typeof typename === 'string' ? schema.getType(typename) : undefined;
    if (!isObjectType(resolved) || !schema.isSubType(concrete, resolved)) return 'Expected a __typename of ' + concrete.name + at(path);
    concrete = resolved;
  }
  return objectProblem(schema, fragments, concrete as GraphQLObjectType, selectionSet!, value, path);
}
