// A reaction as it shows: the emoji itself, or the custom image.
import { CustomReactionImage } from './CustomReactionImage.tsx';

export interface ReactionGlyphProps {
  kind: string;
  emojiNative?: string | null;
  customReactionName?: string | null;
  customReactionImageUrl?: string | null;
  size?: 'sm' | 'md' | 'xl';
}

export function ReactionGlyph({ kind, emojiNative, customReactionName, customReactionImageUrl, size = 'sm' }: ReactionGlyphProps) {
  if (kind === 'custom') return <CustomReactionImage name={customReactionName} imageUrl={customReactionImageUrl} size={size} />;
  return (
    <span data-slot="reaction-emoji" data-size={size}>
      {(emojiNative ?? '').trim()}
    </span>
  );
}
