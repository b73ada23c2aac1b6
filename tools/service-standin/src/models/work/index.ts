// The work family: tasks, the Memory board, records and tables, files,
// artifacts, pages and their actions, Apps and themes. This file is the
// family's door: what the table and the other families take from it.
export { AppBridgeModel, appsSeedProblems } from './app-bridge.ts';
export { AppGuestModel, appGuestSeedProblems } from './app-guest.ts';
export { AppPropertiesModel, appPropertiesSeedProblems } from './app-properties.ts';
export { ArtifactsModel, artifactsSeedProblems } from './artifacts.ts';
export { DatatablesModel, datatablesSeedProblems } from './datatables.ts';
export { FilesModel, filesSeedProblems } from './files.ts';
export { MemoryBoardModel, memoryBoardSeedProblems } from './memory-board.ts';
export { NewArtifactModel } from './new-artifact.ts';
export { PageActionsModel, pageActionsSeedProblems } from './page-actions.ts';
export { PagesModel, pagesSeedProblems } from './pages.ts';
export { TarvelRecordsModel, tarvelRecordsSeedProblems } from './tarvel-records.ts';
export { TasksModel, tasksSeedProblems } from './tasks.ts';
export { ThemesModel, themesSeedProblems } from './themes.ts';
export { TARVEL_UPLOAD_PATH, TypeHomesModel, typeHomesSeedProblems } from './type-homes.ts';
export { UserContentOrigin } from './user-content.ts';
