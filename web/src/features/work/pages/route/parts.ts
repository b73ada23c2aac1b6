// What the route takes from the other parts of the pages engine.
export { ModuleBody, MODULE_CAPTIONS, isPageRecord, type ModuleContext, type ModuleDefinition, type ModuleData, type PageRecord } from '../modules/index.ts';
export { ModuleActions } from '../actions/index.ts';
export { usePageAi } from '../ai/index.ts';
export { readPageDefinition } from '../definition/index.ts';
export { checkPageDefinition, useCheckerTarvel, type CheckerTarvel, type Finding } from '../checker/index.ts';
