// A custom reaction drawn as its image, or as ":name:" when it has none or
// the image does not load.
import { useState } from 'react';
import { resolveApiResourceUrl } from '@data/transport/index.ts';
import { reactionLabel } from './keys.ts';
import { loadableImageUrl, reactionImageUrl, type ReactionImageVariant } from './images.ts';
import './custom-reaction.css';

export interface CustomReactionImageProps {
  name: string | null | undefined;
  imageUrl: string | null | undefined;
  // "text" sits in a line of text at the text's size.
  size: 'text' | 'sm' | 'md' | 'xl';
  className?: string;
}

const VARIANT: Record<CustomReactionImageProps['size'], ReactionImageVariant> = {
  text: 'reaction-sm',
  sm: 'reaction-sm',
  md: 'reaction-md',
  xl: 'reaction-xl',
};

export function CustomReactionImage({ name, imageUrl, size, className }: CustomReactionImageProps) {
  const label = reactionLabel({ kind: 'custom', customReactionName: name });
  const src = loadableImageUrl(resolveApiResourceUrl(reactionImageUrl(imageUrl, VARIANT[size])));
  const [failed, setFailed] = useState<string | null>(null);
  if (!src || failed === src) {
    return (
      <span data-slot="custom-reaction" data-size={size} className={className}>
        {label}
      </span>
    );
  }
  return (
    <img
      data-slot="custom-reaction"
      data-size={size}
      className={className}
      src={src}
      alt={label}
      title={label}
      draggable={false}
      referrerPolicy="no-referrer"
      style={size === 'text' ? { height: '1.2em', width: 'auto', verticalAlign: '-0.25em', display: 'inline' } : undefined}
      onError={() => setFailed(src)}
    />
  );
}
