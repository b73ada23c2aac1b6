// Column kinds, in the order they are offered, with their labels.
export const COLUMN_KINDS = [
  ['text', 'Text'],
  ['number', 'Number'],
  ['boolean', 'Boolean'],
  ['date', 'Date'],
  ['select', 'Select'],
  ['multiselect', 'Multi-select'],
  ['url', 'URL'],
  ['email', 'Email'],
  ['currency', 'Currency'],
  ['percent', 'Percent'],
  ['duration', 'Duration'],
  ['user', 'User'],
  ['reference', 'Reference'],
] as const;

export type ColumnKind = (typeof COLUMN_KINDS)[number][0];

const LABELS = new Map<string, string>(COLUMN_KINDS);
const NUMBER_KINDS = new Set(['number', 'currency', 'percent', 'duration']);
const CHOICE_KINDS = new Set(['select', 'multiselect']);

// Kinds compare in lower case; one the interface does not know shows its own name.
export const kindOf = (columnType: string): string => columnType.toLowerCase();
export const kindLabel = (columnType: string): string => LABELS.get(kindOf(columnType)) ?? columnType;
export const isNumberKind = (columnType: string): boolean => NUMBER_KINDS.has(kindOf(columnType));
export const isChoiceKind = (columnType: string): boolean => CHOICE_KINDS.has(kindOf(columnType));
export const isEditableKind = (columnType: string): boolean => kindOf(columnType) !== 'reference';
