// A reaction as it shows: the emoji itself, or the custom image.
import { CustomReactionImage } from '@features/conversation/message-content/index.ts';

export interface ReactionGlyphProps {
  kind: string;
  emojiNative?: string | null;
  customReactionName?: string | null;
  customReactionImageUrl?: string | null;
  size?: 'sm' | 'md' | 'xl';
}

// The fields of a reaction its glyph is drawn from (pills and quick entries
// carry more, a React key among them, which must not be spread into JSX).
export function glyphOf(r: ReactionGlyphProps): ReactionGlyphProps {
  return { kind: r.kind, emojiNative: r.emojiNative, customReactionName: r.customReactionName, customReactionImageUrl: r.customReactionImageUrl };
}

export function ReactionGlyph({ kind, emojiNative, customReactionName, customReactionImageUrl, size = 'sm' }: ReactionGlyphProps) {
  if (kind === 'custom') return <CustomReactionImage name={customReactionName} imageUrl={customReactionImageUrl} size={size} />;
  return (
    <span data-slot="reaction-emoji" data-size={size}>
      {(emojiNative ?? '').trim()}
    </span>
  );
}
