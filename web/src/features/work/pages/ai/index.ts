// The page's AI: the build command with its context line, and pointing the
// viewer's AI at one module.
export { buildContextLine, buildPrompt, readHint, collapseTitle, pointingSentence, pointRoute, isPageSlug, AI_TEXTS, BUILD_COMMAND, type BuildTarget, type ContextLine, type PointRoute } from './context-line.ts';
export { usePageAi, PageAiPortContext, relayPageAiPort, pointAi, startBuild, type PageAiPort, type PaneRun } from './usePageAi.ts';
