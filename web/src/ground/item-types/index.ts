// Item types: keys and their normalisation, type homes and their paths,
// labels, entity colours and icons.
export { APPEARANCE_TYPES, INTEGRATION_TYPES, ITEM_TYPE_KEYS, KNOWLEDGE_TYPES, isItemTypeKey, normaliseItemType, type ItemTypeKey } from './keys.ts';
export { CANONICAL_HOME_LABELS, TYPE_HOMES, isTypeHome, typeHomeOf, typeHomePath, withTypeHome, type TypeHome } from './homes.ts';
export { ENTITY_HUES, UNKNOWN_KIND_LABEL, entityTokens, entityTypeOf, importedThreadLabel, kindLabel, typeHomeLabel, type EntityTokens, type EntityType } from './labels.ts';
export { kindIcon } from './icons.ts';
export { pageBarLinks } from './page-bar.ts';
export { documentGlyph, fnv1a32, glyphKey, type DocumentGlyph as DocumentGlyphShape, type GlyphDensity } from './glyph.ts';
export { DocumentGlyph } from './DocumentGlyph.tsx';
