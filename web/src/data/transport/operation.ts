// The shape of an operation as the store's generated artifacts carry it.
export type OperationKind = 'query' | 'mutation' | 'subscription';

export interface GraphQLOperation {
  name?: string | null;
  operationKind?: OperationKind | string | null;
  text?: string | null;
}

// A compiled artifact (a request node of the record-store compiler) carries
// its operation under `params`; the transport takes either.
export type OperationSource = GraphQLOperation | { readonly params: GraphQLOperation };

export type Variables = Record<string, unknown>;

export function operationOf(source: OperationSource): GraphQLOperation {
  return 'params' in source && typeof source.params === 'object' && source.params !== null ? source.params : (source as GraphQLOperation);
}

const KEYWORD_NAME = /\b(query|mutation|subscription)\s+([_A-Za-z][_0-9A-Za-z]*)/;
const KEYWORD = /\b(query|mutation|subscription)\b/;

export function operationNameFromText(text: string | null | undefined): string | undefined {
  if (!text) return undefined;
  const match = KEYWORD_NAME.exec(text);
  return match ? match[2] : undefined;
}

export function operationNameOf(operation: GraphQLOperation): string | undefined {
  return operation.name || operationNameFromText(operation.text);
}

export function operationKindOf(operation: GraphQLOperation): OperationKind {
  const kind = operation.operationKind;
  if (kind === 'query' || kind === 'mutation' || kind === 'subscription') return kind;
  const match = operation.text ? KEYWORD.exec(operation.text) : null;
  return (match?.[1] as OperationKind | undefined) ?? 'query';
}
