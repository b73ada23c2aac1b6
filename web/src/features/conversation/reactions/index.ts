// Reactions and custom reactions: the door for the chat, the composer and
// the workspace settings.
import './reactions.css';
export * from './quick.ts';
export * from './ranking.ts';
export * from './validators.ts';
export * from './picker.ts';
// The tokens live with chat content, which renders them; reactions hand them on.
export {
  CUSTOM_REACTION_TOKEN, CustomReactionImage, indexCustomReactions, loadableImageUrl, normalizeReactionName, reactionImageUrl, reactionKey, reactionLabel,
  splitCustomReactionTokens, type CustomReactionImageProps, type CustomReactionIndex, type CustomReactionType, type ReactionIdentity, type ReactionImageVariant,
  type ReactionKind, type TextPiece,
} from '@features/conversation/message-content/index.ts';
export { ReactionGlyph, type ReactionGlyphProps } from './ReactionGlyph.tsx';
export { ReactionPills, choiceOf, type ReactionPillsProps } from './ReactionPills.tsx';
export { QuickReactionBar, type QuickReactionBarProps } from './QuickReactionBar.tsx';
export { ReactionPicker, ReactionPickerPanel, type ReactionPickerProps, type ReactionPickerPanelProps } from './ReactionPicker.tsx';
export { useReactionToggle, toggleMessageReaction, canReactTo, TOGGLE_REACTION_FAILED_LOG, type ReactionToggle, type ReactionToggleOptions } from './useReactionToggle.ts';
export {
  useReactionMetadata, useItemReaction, loadReactionMetadata, loadItemReaction, updateItemReaction, NO_REACTION_METADATA, REACTION_METADATA_FAILED_LOG,
  type ReactionMetadata, type IconReaction, type ItemReactionType, type ItemReactionModel,
} from './useReactionMetadata.ts';
export { MessageReactions, type MessageReactionsProps } from './MessageReactions.tsx';
