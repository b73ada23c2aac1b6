// Temporary: "Build" and "Point my AI here", until the page AI merges.
// Both do nothing here.
export type BuildTarget = { tarvelSlug: string; mode: 'edit'; pageId: string; moduleId?: string } | { tarvelSlug: string; mode: 'new' };

export function usePageAi(): {
  build(target: BuildTarget): Promise<void>;
  point(target: { tarvelSlug: string; pageId: string; pageTitle: string; moduleId: string }): Promise<void>;
} {
  return { build: async () => undefined, point: async () => undefined };
}
