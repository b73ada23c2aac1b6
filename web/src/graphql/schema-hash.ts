// Written by build/catalogue.ts from schema.graphql: the record cache drops
// records kept under another schema.
export const SCHEMA_HASH = '8f1e2f1c14229d19';
