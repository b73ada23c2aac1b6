// What the route takes from the other parts of the pages engine. Until
// they merge these come from ./pending/; at merge each line points at its
// door instead: ../modules/index.ts, ../actions/index.ts, ../ai/index.ts,
// ../definition/index.ts and ../checker/index.ts.
export { ModuleBody, MODULE_CAPTIONS, type ModuleContext, type ModuleDefinition, type ModuleData, type PageRecord } from './pending/modules.tsx';
export { ModuleActions } from './pending/actions.tsx';
export { usePageAi } from './pending/ai.ts';
export { readPageDefinition } from './pending/definition.ts';
export { checkPageDefinition, useCheckerTarvel, type CheckerTarvel, type Finding } from './pending/checker.ts';
