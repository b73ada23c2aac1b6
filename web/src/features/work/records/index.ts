// Records: a table's row as a record with its page, views, edit form,
// discussion and the syncs that keep it.
export type * from './types.ts';
export { TarvelRecordRoute } from './TarvelRecordRoute.tsx';
export { RecordsServiceContext, relayRecordsService, useRecordsService, type RecordsService } from './services.ts';
export { safeLink, keeperLine, summaryOf, recordTitle, RECORD_TEXTS, type SafeLink } from './record-view.ts';
export { SaveKeys, SAVE_KEY_PREFIX } from './save-keys.ts';
