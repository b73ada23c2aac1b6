// Written by build/catalogue.ts from schema.graphql: the record cache drops
// records kept under another schema.
export const SCHEMA_HASH = 'a0a43838d7080a2d';
