import { Kind, parse, valueFromASTUntyped, type ArgumentNode, type OperationDefinitionNode } from 'graphql';
import type { Variables } from './operation.ts';

export type ReceiptKind = 'task' | 'document' | 'plan' | 'app' | 'skill';

export interface ReceiptTarget {
  kind: ReceiptKind;
  id: string;
}

export interface Receipt {
  value: string;
  isCurrent(): boolean;
}

export interface ReceiptProvider {
  getReceipt(target: ReceiptTarget): Receipt | null | undefined | Promise<Receipt | null | undefined>;
}

const FIELD_KINDS: Record<string, ReceiptKind> = {
  updateTodoItem: 'task',
  updateTodoItemRich: 'task',
  saveDocumentVersion: 'document',
  savePlanVersion: 'plan',
  saveAppVersion: 'app',
  publishSkillDraft: 'skill',
};

const MAX_TEXT = 65_536;
const MAX_RECEIPT = 4_096;
const ID_FORM = /^[A-Za-z0-9_-]{1,255}$/;
const RECEIPT_FORM = /^cmr2\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+$/;

function argumentValues(args: readonly ArgumentNode[], variables: Variables): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const arg of args) out[arg.name.value] = valueFromASTUntyped(arg.value, variables);
  return out;
}

// The `id` may sit in the field's arguments or in an input object within them.
function findId(value: unknown, depth: number): unknown {
  if (depth > 3 || typeof value !== 'object' || value === null || Array.isArray(value)) return undefined;
  const record = value as Record<string, unknown>;
  if ('id' in record) return record.id;
  for (const inner of Object.values(record)) {
    const found = findId(inner, depth + 1);
    if (found !== undefined) return found;
  }
  return undefined;
}

export function receiptTargetOf(text: string | null | undefined, variables: Variables): ReceiptTarget | null {
  if (!text || text.length > MAX_TEXT) return null;
  let operation: OperationDefinitionNode | undefined;
  try {
    operation = parse(text, { noLocation: true }).definitions.find(
      (d): d is OperationDefinitionNode => d.kind === Kind.OPERATION_DEFINITION && d.operation === 'mutation',
    );
  } catch {
    return null;
  }
  const fields = operation?.selectionSet.selections ?? [];
  if (fields.length !== 1 || fields[0].kind !== Kind.FIELD) return null;
  const field = fields[0];
  const kind = FIELD_KINDS[field.name.value];
  if (!kind) return null;
  const args = argumentValues(field.arguments ?? [], variables);
  if (kind === 'task') {
    const input = args.input as Record<string, unknown> | undefined;
    if (typeof input !== 'object' || input === null || !(input.status === 'completed' || input.completed === true)) return null;
  }
  const id = findId(args, 1);
  return typeof id === 'string' && ID_FORM.test(id) ? { kind, id } : null;
}

// The provider is outside the request's concern: any failure means no receipt.
export async function receiptFor(
  provider: ReceiptProvider | undefined,
  text: string | null | undefined,
  variables: Variables,
): Promise<string | undefined> {
  if (!provider) return undefined;
  try {
    const target = receiptTargetOf(text, variables);
    if (!target) return undefined;
    const receipt = await provider.getReceipt(target);
    if (!receipt || !receipt.isCurrent()) return undefined;
    const value = receipt.value;
    return typeof value === 'string' && value.length <= MAX_RECEIPT && RECEIPT_FORM.test(value) ? value : undefined;
  } catch {
    return undefined;
  }
}
