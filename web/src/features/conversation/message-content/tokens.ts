// ":name:" in plain text stands for one of the workspace's custom reactions.
import { normalizeReactionName } from './keys.ts';

export interface CustomReactionType {
  id: string;
  name: string;
  aliases?: readonly string[] | null;
  imageUrl?: string | null;
}

export type CustomReactionIndex = ReadonlyMap<string, CustomReactionType>;

// By normalised name; when two names normalise alike the first one counts.
export function indexCustomReactions(types: readonly CustomReactionType[] | null | undefined): CustomReactionIndex {
  const index = new Map<string, CustomReactionType>();
  for (const type of types ?? []) {
    const name = normalizeReactionName(type.name);
    if (name !== '' && !index.has(name)) index.set(name, type);
  }
  return index;
}

export const CUSTOM_REACTION_TOKEN = /:([A-Za-z0-9_+-]{1,64}):/g;

export type TextPiece = { kind: 'text'; text: string } | { kind: 'reaction'; text: string; name: string; type: CustomReactionType };

// The text cut into plain pieces and the tokens that name a reaction.
export function splitCustomReactionTokens(text: string, index: CustomReactionIndex): TextPiece[] {
  const pieces: TextPiece[] = [];
  let at = 0;
  const push = (piece: string) => {
    if (piece === '') return;
    const last = pieces[pieces.length - 1];
    if (last && last.kind === 'text') last.text += piece;
    else pieces.push({ kind: 'text', text: piece });
  };
  if (index.size > 0) {
    const pattern = new RegExp(CUSTOM_REACTION_TOKEN.source, 'g');
    let m: RegExpExecArray | null;
    while ((m = pattern.exec(text))) {
      const name = normalizeReactionName(m[1]);
      const type = index.get(name);
      if (!type) {
        // The closing colon of a word that is no reaction can open one.
        pattern.lastIndex = m.index + m[0].length - 1;
        continue;
      }
      push(text.slice(at, m.index));
      pieces.push({ kind: 'reaction', text: m[0], name, type });
      at = m.index + m[0].length;
    }
  }
  push(text.slice(at));
  return pieces;
}
