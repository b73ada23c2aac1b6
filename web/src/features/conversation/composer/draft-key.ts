// Which draft a composer keeps: one per tarvel chat and one per thread.
export function defaultDraftKey(tarvelId: string | null | undefined, threadRootMessageId: string | null | undefined): string | null {
  if (!tarvelId) return null;
  return threadRootMessageId ? `tarvel-thread:${tarvelId}:${threadRootMessageId}` : `tarvel-chat:${tarvelId}`;
}
