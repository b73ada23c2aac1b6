// What a cell shows, what an edit saves, and a choice column's options.
import { isNumberKind, kindOf } from './kinds.ts';

export const MISSING_TEXT = 'NULL';
export const UNAVAILABLE_REFERENCE = 'Unavailable reference';

export const isMissing = (value: unknown): boolean => value === undefined || value === null;

// The text a filter compares and a plain sort orders by.
export function textForm(value: unknown): string {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' || typeof value === 'boolean') return String(value);
  if (Array.isArray(value)) return value.map(textForm).join(', ');
  return JSON.stringify(value) ?? '';
}

interface ReferenceValue {
  accessible?: unknown;
  resolvedLabel?: unknown;
  reference?: { kind?: unknown; rowId?: unknown; artifactId?: unknown } | null;
}

export function referenceLabel(value: ReferenceValue): string {
  if (value.accessible !== true) return UNAVAILABLE_REFERENCE;
  if (typeof value.resolvedLabel === 'string' && value.resolvedLabel !== '') return value.resolvedLabel;
  const target = value.reference ?? {};
  if (target.kind === 'datatable_row') return 'Row ' + textForm(target.rowId);
  return 'Artifact ' + textForm(target.artifactId);
}

// A date-only text is a day of the calendar, not midnight in London.
export function dateOf(value: unknown): Date | null {
  if (typeof value !== 'string' && typeof value !== 'number') return null;
  const day = typeof value === 'string' ? /^(\d{4})-(\d{2})-(\d{2})$/.exec(value) : null;
  const date = day ? new Date(Number(day[1]), Number(day[2]) - 1, Number(day[3])) : new Date(value);
  return Number.isNaN(date.getTime()) ? null : date;
}

export function displayText(value: unknown, columnType: string, formatDate: (date: Date) => string = (d) => d.toLocaleDateString()): string {
  if (isMissing(value)) return MISSING_TEXT;
  switch (kindOf(columnType)) {
    case 'boolean':
      return value === true ? 'Yes' : 'No';
    case 'date': {
      const date = dateOf(value);
      return date ? formatDate(date) : textForm(value);
    }
    case 'multiselect':
      return Array.isArray(value) ? value.map(textForm).join(', ') : textForm(value);
    case 'percent':
      return textForm(value) + '%';
    case 'reference':
      return typeof value === 'object' && !Array.isArray(value) ? referenceLabel(value as ReferenceValue) : textForm(value);
    default:
      return textForm(value);
  }
}

// The value an edit saves, from what the editor holds.
export function savedValue(input: string | boolean | readonly string[], columnType: string): unknown {
  const kind = kindOf(columnType);
  if (typeof input === 'boolean') return input;
  if (Array.isArray(input)) return input.length === 0 ? null : [...input];
  const raw = input as string;
  if (raw === '') return null;
  if (isNumberKind(kind)) {
    const number = raw.trim() === '' ? NaN : Number(raw);
    return Number.isFinite(number) ? number : null;
  }
  if (kind === 'boolean') return raw === 'true';
  // A choice is one of the column's options, which are kept trimmed.
  if (kind === 'user' || kind === 'select') return raw.trim() === '' ? null : raw.trim();
  return raw;
}

// What an editor starts from for a stored value.
export function editorText(value: unknown, columnType: string): string {
  if (isMissing(value)) return '';
  if (kindOf(columnType) === 'date' && typeof value === 'string') return value.slice(0, 10);
  return textForm(value);
}

// Choices typed as one text: split at commas and new lines, trimmed, empty
// ones dropped, each once.
export function parseOptions(text: string): string[] {
  return distinctOptions(text.split(/[,\n]/));
}

export function distinctOptions(values: readonly unknown[]): string[] {
  const seen = new Set<string>();
  for (const value of values) {
    if (typeof value !== 'string') continue;
    const option = value.trim();
    if (option !== '') seen.add(option);
  }
  return [...seen];
}

export function optionsOf(config: unknown): string[] {
  const options = typeof config === 'object' && config !== null && !Array.isArray(config) ? (config as { options?: unknown }).options : undefined;
  return Array.isArray(options) ? distinctOptions(options) : [];
}

// The column's options once the chosen values are among them, or null when
// they already are (nothing to send).
export function optionsWith(options: readonly string[], chosen: readonly string[]): string[] | null {
  const added = distinctOptions(chosen).filter((value) => !options.includes(value));
  return added.length === 0 ? null : [...options, ...added];
}

// A column turned into a choice column keeps its options, or takes them
// from the values its cells hold.
export function optionsForKindChange(fromType: string, toType: string, config: unknown, values: readonly unknown[]): string[] | null {
  const to = kindOf(toType);
  if (to !== 'select' && to !== 'multiselect') return null;
  const from = kindOf(fromType);
  if (from === 'select' || from === 'multiselect') return optionsOf(config);
  return distinctOptions(values.flatMap((value) => (isMissing(value) ? [] : Array.isArray(value) ? value.map(textForm) : [textForm(value)])));
}
