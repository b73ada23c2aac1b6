// An artifact's page: its routes, the views others hand in, and the rules
// that other places showing artifacts share.
export { TarvelArtifactDetailRoute, WorkspaceArtifactRoute, type ArtifactRouteProps } from './routes.tsx';
export { ArtifactViewsContext, type ArtifactViews } from './views.tsx';
export { ArtifactServiceContext, relayArtifactService, type ArtifactService } from './services.ts';
export { artifactKindOf, kindLabel, type ArtifactKind } from './kind.ts';
export { detailVariables } from './detail-variables.ts';
export { ARTIFACT_ACTION_KEY, artifactActionOf, withArtifactAction, threadRowActions, webLink, type ArtifactAction } from './actions.ts';
