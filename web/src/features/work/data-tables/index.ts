// Data tables: the table view of a table's artifact page, a tarvel's data
// home, and the rules beneath them.
export { DatatableArtifactView, type DatatableArtifactViewProps } from './DatatableArtifactView.tsx';
export { DataHome, type DataHomeProps } from './DataHome.tsx';
export { DatatableServiceContext, relayDatatableService, type DatatableService } from './services.ts';
export { displayText, savedValue } from './cells.ts';
export { kindLabel, COLUMN_KINDS } from './kinds.ts';
