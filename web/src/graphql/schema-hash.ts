// Written by build/catalogue.ts from schema.graphql: the record cache drops
// records kept under another schema.
export const SCHEMA_HASH = 'f0e73f5252583efd';
