// The theme editor's rules: the draft being edited, the texts typed into
// its colour fields (a field may hold a half-typed colour; the draft keeps
// the last good one), the contrast repair with its Undo, and what a save or
// a stale refusal leaves behind.
import { repairContrast, type ColourChange } from './contrast.ts';
import {
  clampNumber,
  HEADER_ROLES,
  HEX_MESSAGE,
  LIMITS,
  PALETTE_ROLES,
  readDefinition,
  readHex,
  type Density,
  type Elevation,
  type FontChoice,
  type HeaderRole,
  type LimitedNumber,
  type PaletteMode,
  type PaletteRole,
  type ThemeDefinition,
} from './definition.ts';

// "light.muted", "dark.accent", "header.light.background"
export type ColourField = `${PaletteMode}.${PaletteRole}` | `header.${PaletteMode}.${HeaderRole}`;

export interface EditorState {
  definition: ThemeDefinition;
  fields: Partial<Record<ColourField, string>>;
  // the draft before the last contrast repair, while Undo can bring it back
  beforeRepair: ThemeDefinition | null;
  repaired: ColourChange[];
  dirty: boolean;
}

export function startEditing(definition: unknown): EditorState {
  return { definition: readDefinition(definition), fields: {}, beforeRepair: null, repaired: [], dirty: false };
}

export function colourOf(definition: ThemeDefinition, field: ColourField): string {
  const parts = field.split('.');
  if (parts[0] === 'header') return definition.header[parts[1] as PaletteMode][parts[2] as HeaderRole];
  return definition[parts[0] as PaletteMode][parts[1] as PaletteRole];
}

function withColour(definition: ThemeDefinition, field: ColourField, hex: string): ThemeDefinition {
  const parts = field.split('.');
  if (parts[0] === 'header') {
    const mode = parts[1] as PaletteMode;
    return { ...definition, header: { ...definition.header, [mode]: { ...definition.header[mode], [parts[2] as HeaderRole]: hex } } };
  }
  const mode = parts[0] as PaletteMode;
  return { ...definition, [mode]: { ...definition[mode], [parts[1] as PaletteRole]: hex } };
}

export function fieldText(state: EditorState, field: ColourField): string {
  return state.fields[field] ?? colourOf(state.definition, field);
}

export function fieldError(state: EditorState, field: ColourField): string | null {
  const typed = state.fields[field];
  return typed === undefined || readHex(typed) ? null : HEX_MESSAGE;
}

export function allColourFields(): ColourField[] {
  const modes: PaletteMode[] = ['light', 'dark'];
  return [...modes.flatMap((m) => PALETTE_ROLES.map((r): ColourField => `${m}.${r}`)), ...modes.flatMap((m) => HEADER_ROLES.map((r): ColourField => `header.${m}.${r}`))];
}

export function hasFieldErrors(state: EditorState): boolean {
  return allColourFields().some((field) => fieldError(state, field) !== null);
}

// A manual change ends what Undo could bring back.
const edited = (state: EditorState, definition: ThemeDefinition, fields = state.fields): EditorState => ({ definition, fields, beforeRepair: null, repaired: [], dirty: true });

export function typeColour(state: EditorState, field: ColourField, text: string): EditorState {
  const hex = readHex(text);
  const fields = { ...state.fields, [field]: text };
  return edited(state, hex ? withColour(state.definition, field, hex) : state.definition, fields);
}

export function setNumber(state: EditorState, group: 'typography' | 'shape', key: LimitedNumber | 'controlRadiusPx' | 'cardRadiusPx', value: number): EditorState {
  const limit = key === 'controlRadiusPx' || key === 'cardRadiusPx' ? { min: 0, max: 32, fallback: (state.definition.shape as unknown as Record<string, number>)[key]! } : LIMITS[key];
  const current = (state.definition[group] as unknown as Record<string, number>)[key];
  const next = clampNumber(value, { ...limit, fallback: current ?? limit.fallback });
  return edited(state, { ...state.definition, [group]: { ...state.definition[group], [key]: next } });
}

export function setFont(state: EditorState, slot: 'headingFont' | 'bodyFont' | 'controlFont', font: FontChoice | null): EditorState {
  // reading it again keeps a typed family name to what a definition may hold
  const typography = readDefinition({ typography: { ...state.definition.typography, [slot]: font } }).typography;
  return edited(state, { ...state.definition, typography: { ...state.definition.typography, [slot]: slot === 'controlFont' ? typography.controlFont : typography[slot] } });
}

export function setShapeChoice(state: EditorState, key: 'density' | 'elevation', value: Density | Elevation): EditorState {
  return edited(state, readDefinition({ ...state.definition, shape: { ...state.definition.shape, [key]: value } }));
}

export function setLogoDescription(state: EditorState, description: string): EditorState {
  return edited(state, { ...state.definition, logo: { ...state.definition.logo, description: description.slice(0, 500) } });
}

// Typed texts of the colours a repair or an Undo moved give way to the
// colours themselves.
function refreshFields(fields: EditorState['fields'], moved: ColourChange[]): EditorState['fields'] {
  const next = { ...fields };
  for (const change of moved) {
    const field: ColourField = change.role === 'headerForeground' ? `header.${change.mode}.foreground` : (`${change.mode}.${change.role}` as ColourField);
    delete next[field];
  }
  return next;
}

export function fixContrast(state: EditorState): EditorState {
  const { theme, changes } = repairContrast(state.definition);
  if (changes.length === 0) return state;
  return { definition: theme, fields: refreshFields(state.fields, changes), beforeRepair: state.definition, repaired: changes, dirty: true };
}

export function undoRepair(state: EditorState): EditorState {
  if (!state.beforeRepair) return state;
  return { definition: state.beforeRepair, fields: refreshFields(state.fields, state.repaired), beforeRepair: null, repaired: [], dirty: true };
}

// After the service took the draft: what was typed stays, nothing is dirty.
export function markSaved(state: EditorState): EditorState {
  return { ...state, dirty: false };
}

// A generated definition replaces the draft, as one edit.
export function takeGenerated(state: EditorState, definition: unknown): EditorState {
  return edited(state, readDefinition(definition), {});
}
