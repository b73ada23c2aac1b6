// The lines of the "Used by" tab, from what the service says reads the table.
import type { RecordUsage, UsagePage } from './services.ts';
import type { Datatable } from './types.ts';

export function writerLabel(recordType: NonNullable<RecordUsage['recordType']>): string {
  switch ((recordType.keptBy ?? '').toLowerCase()) {
    case 'function':
      return recordType.functionOwned?.title ?? 'A Tool';
    case 'sync':
      return [recordType.sync?.adapterId, recordType.sync?.operationName].filter(Boolean).join(' · ') || 'A sync';
    case 'bots':
      return 'Bots';
    case 'computed':
      return 'Computed';
    default:
      return 'People';
  }
}

export const appNeedsLine = (publicationNumber: number | null, fields: readonly string[]) =>
  `Release ${publicationNumber ?? '?'} · Needs ${fields.length > 0 ? fields.join(', ') : 'nothing'}`;

export function linkLine(fieldName: string, onDelete: string | null): string {
  return `Through ${fieldName}` + ((onDelete ?? '').toLowerCase() === 'restrict' ? ' · rows they link to can\u2019t be deleted' : '');
}

export function usesNothing(table: Datatable, usage: RecordUsage | null, pages: readonly UsagePage[]): boolean {
  const deps = table.schemaDependencies;
  return !usage?.recordType && (usage?.recordViews.length ?? 0) === 0 && pages.length === 0 && (deps?.apps.length ?? 0) === 0 && (deps?.relatedTables.length ?? 0) === 0;
}
