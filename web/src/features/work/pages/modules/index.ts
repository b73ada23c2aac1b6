// The bodies of a page's modules, one per module type, and the data each reads.
export { ModuleBody } from './ModuleBody.tsx';
export { MODULE_CAPTIONS } from './captions.ts';
export type { ModuleContext, ModuleDefinition, ReadMoreArgs } from './types.ts';
export type * from './data.ts';
export { isPageRecord } from './data.ts';
