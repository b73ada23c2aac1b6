// Written by build/catalogue.ts from schema.graphql: the record cache drops
// records kept under another schema.
export const SCHEMA_HASH = 'f38e9ae65fba19f5';
