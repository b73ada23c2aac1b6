// One source text per skill carries both forms: passages for AIs with a shell
// and the `tarvels` program, and passages for chat apps that reach Tarvels
// through the connector. The marks are private-use characters so that no
// ordinary Markdown can collide with them.

export type SkillSurface = 'shell' | 'chat';

export const SHELL_OPEN = '\uE000';
export const CHAT_OPEN = '\uE001';
export const VARIANT_CLOSE = '\uE002';

const MARKS = /[\uE000-\uE002]/;

/** A passage kept only in the shell form. */
export function shellOnly(text: string): string {
  return SHELL_OPEN + text + VARIANT_CLOSE;
}

/** A passage kept only in the chat form. */
export function chatOnly(text: string): string {
  return CHAT_OPEN + text + VARIANT_CLOSE;
}

/** The same place in both forms, worded for each. */
export function perSurface(shell: string, chat: string): string {
  return shellOnly(shell) + chatOnly(chat);
}

export class SkillVariantError extends Error {
  constructor(message: 'Unclosed Skill variant marker' | 'Nested Skill variant marker' | 'Stray Skill variant marker') {
    super(message);
    this.name = 'SkillVariantError';
  }
}

/** Keeps the common text and the passages of one surface, then tidies. */
export function renderVariant(source: string, surface: SkillSurface): string {
  const wanted = surface === 'shell' ? SHELL_OPEN : CHAT_OPEN;
  let out = '';
  let at = 0;
  for (;;) {
    const open = nextOpening(source, at);
    if (open < 0) {
      out += source.slice(at);
      break;
    }
    out += source.slice(at, open);
    const close = source.indexOf(VARIANT_CLOSE, open + 1);
    if (close < 0) throw new SkillVariantError('Unclosed Skill variant marker');
    const passage = source.slice(open + 1, close);
    if (MARKS.test(passage)) throw new SkillVariantError('Nested Skill variant marker');
    if (source[open] === wanted) out += passage;
    at = close + 1;
  }
  if (MARKS.test(out)) throw new SkillVariantError('Stray Skill variant marker');
  return tidySkillText(out);
}

function nextOpening(text: string, from: number): number {
  const shell = text.indexOf(SHELL_OPEN, from);
  const chat = text.indexOf(CHAT_OPEN, from);
  if (shell < 0) return chat;
  if (chat < 0) return shell;
  return Math.min(shell, chat);
}

/**
 * Removing a passage leaves doubled blanks and empty lines behind; this closes
 * them up. Indentation at the start of a line is kept, since Markdown lists
 * and code blocks depend on it.
 */
export function tidySkillText(text: string): string {
  return text
    .replace(/(?<=\S) {2,}(?=\S)/g, ' ')
    .replace(/[ \t]+(?=\r?\n)/g, '')
    .replace(/(\r?\n)(\r?\n)(?:\r?\n)+/g, '$1$2')
    .trim();
}

/**
 * The file an AI tool installs. Skills read by other skills carry no front
 * matter, so tools never offer them on their own.
 */
export function skillMarkdownFile(slug: string, description: string | null, body: string): string {
  if (description === null) return body + '\n';
  return ['---', 'name: ' + slug, 'description: ' + JSON.stringify(description), '---', '', body, ''].join('\n');
}

const FNV_OFFSET = 14695981039346656037n;
const FNV_PRIME = 1099511628211n;

/** 64-bit FNV-1a of the UTF-8 bytes, as 16 lower-case hex digits. */
export function skillFileVersion(file: string): string {
  let hash = FNV_OFFSET;
  for (const byte of new TextEncoder().encode(file)) {
    hash = BigInt.asUintN(64, (hash ^ BigInt(byte)) * FNV_PRIME);
  }
  return hash.toString(16).padStart(16, '0');
}
