// Making new artifacts: the creation page, empty shells for the AI to fill,
// and generated display names.
export { NewArtifactRoute, type NewArtifactRouteProps } from './NewArtifactRoute.tsx';
export { createdTarget, creationPlan, newThemePath, WEB_SEARCH_FAILURE, type CreatedAnswer, type CreatedKind, type CreationPlan } from './creation.ts';
export { relayNewArtifactServices, type CreateRequest, type NewArtifactServices } from './services.ts';
export { createArtifactShell, isShellKind, SHELL_FAILURE, type ArtifactShell, type ShellKind } from './artifactShellCreation.ts';
export { generatedDisplayName, NAME_ADJECTIVES, NAME_NOUNS } from './display-names.ts';
