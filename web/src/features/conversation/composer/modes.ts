// The chat and AI modes of a composer, where its owner offers both.
export type ComposerMode = 'chat' | 'ai';

export const MODE_TEXTS = {
  chat: { placeholder: 'Type a message...', submitLabel: 'Send', submitErrorTitle: 'Failed to send message' },
  ai: { placeholder: 'Ask AI…', submitLabel: 'Ask AI', submitErrorTitle: 'Failed to ask AI' },
} as const;

export const AI_REFUSED_WITH_ATTACHMENTS = 'Send or remove attachments before using AI';
export const CHAT_UNAVAILABLE = 'Chat isn’t available on this page';
export const UPLOAD_UNAVAILABLE_IN_AI = 'Unavailable in AI mode';

// The AI tab's count of waiting questions.
export function waitingLabel(count: number): string | null {
  if (count <= 0) return null;
  return count > 9 ? '9+' : String(count);
}

// Whether a switch may happen; the reason when it may not.
export function switchRefusal(to: ComposerMode, pendingAttachments: number, chatAvailable: boolean): string | null {
  if (to === 'ai' && pendingAttachments > 0) return AI_REFUSED_WITH_ATTACHMENTS;
  if (to === 'chat' && !chatAvailable) return CHAT_UNAVAILABLE;
  return null;
}
