// Written by build/catalogue.ts from schema.graphql: the record cache drops
// records kept under another schema.
export const SCHEMA_HASH = 'c7a5239c2b47177c';
