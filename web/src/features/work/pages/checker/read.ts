// Turning the service's answers into what the checker knows of a tarvel.
import { isObject, isText } from './json.ts';
import type { CheckerField, CheckerOperation, CheckerOption, CheckerPage, CheckerRecordType } from './types.ts';

// The table as the table view reads it, and its record type as the "Used by"
// tab reads it (which carries the key and the roles as well).
export type TableRead = {
  id: string;
  columns: readonly { id: string; name: string; fieldKey: string | null; columnType: string; columnIndex: number; config: unknown; required: boolean | null }[];
};

type UsageType = { id: string; key: string; singular: string | null; plural: string | null; keptBy: string | null; roles: { role: string; columnId: string }[] };

function usageTypeOf(usage: unknown): UsageType | null {
  const type = isObject(usage) ? usage.recordType : null;
  if (!isObject(type) || !isText(type.id) || !isText(type.key)) return null;
  const roles = Array.isArray(type.roles)
    ? type.roles.filter((r): r is { role: string; columnId: string } => isObject(r) && isText(r.role) && isText(r.columnId))
    : [];
  const text = (value: unknown) => (isText(value) ? value : null);
  return { id: type.id, key: type.key, singular: text(type.singular), plural: text(type.plural), keptBy: text(type.keptBy), roles };
}

function optionsOf(config: unknown): CheckerOption[] | undefined {
  if (!isObject(config) || !Array.isArray(config.options)) return undefined;
  return config.options.flatMap((option): CheckerOption[] => {
    if (isText(option)) return [{ id: option, label: option }];
    if (!isObject(option) || !isText(option.label)) return [];
    return [
      {
        id: isText(option.id) ? option.id : option.label,
        label: option.label,
        aliases: Array.isArray(option.aliases) ? option.aliases.filter(isText) : undefined,
        retired: option.retired === true,
      },
    ];
  });
}

// A table's record type with its fields in column order; null when the table
// stores no record type. `keptBy` comes from the tarvel's list, which knows
// whether a sync or a Tool keeps it.
export function recordTypeOf(table: TableRead | null, usage: unknown, keptBy: string | null): CheckerRecordType | null {
  const type = usageTypeOf(usage);
  if (!type || !table) return null;
  const keeper = keptBy ?? type.keptBy;
  const kept = keeper === 'sync' || keeper === 'function';
  const columns = [...table.columns].sort((a, b) => a.columnIndex - b.columnIndex);
  const fields = columns.map((column): CheckerField => {
    const kind = column.columnType.toLowerCase();
    const config = isObject(column.config) ? column.config : {};
    return {
      id: column.id,
      key: column.fieldKey || column.id,
      label: column.name,
      kind,
      roles: type.roles.filter((role) => role.columnId === column.id).map((role) => role.role),
      options: optionsOf(config),
      computed: keeper === 'computed' || config.computed === true,
      reference: kind === 'reference',
      kept,
      required: column.required === true,
      currency: isText(config.currency) ? config.currency : null,
    };
  });
  return {
    id: type.id,
    key: type.key,
    singular: type.singular || type.key,
    plural: type.plural || type.singular || type.key,
    tableId: table.id,
    keptBy: keeper === 'sync' || keeper === 'function' ? keeper : null,
    fields,
  };
}

function operationOf(name: string, value: unknown): CheckerOperation {
  const body = isObject(value) ? value : {};
  const schema = body.inputSchema ?? body.input_schema ?? body.input;
  return schema === undefined ? { name } : { name, inputSchema: schema };
}

// A Function's operations as its definition lists them: a list of named
// operations, or an object keyed by operation name.
export function operationsOf(definition: unknown): CheckerOperation[] {
  if (!isObject(definition)) return [];
  const operations = definition.operations;
  if (Array.isArray(operations)) {
    return operations.flatMap((op) => {
      if (!isObject(op)) return [];
      const name = [op.name, op.operation, op.id].find(isText);
      return name ? [operationOf(name, op)] : [];
    });
  }
  if (isObject(operations)) return Object.entries(operations).map(([name, op]) => operationOf(name, op));
  return [];
}

export function pagesOf(pages: readonly { id: string; slug: string | null; isRecordView: boolean; recordTypeKey: string | null }[]): CheckerPage[] {
  return pages.map((page) => ({
    id: page.id,
    slug: page.slug,
    kind: page.isRecordView ? 'record' : 'route',
    for: page.isRecordView ? page.recordTypeKey : null,
  }));
}

