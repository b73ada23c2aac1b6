// The shapes of the theme documents, held by the documents table beside the
// others.
import type { ConcreteRequest } from 'relay-runtime';
import * as appTheme from './appTheme.ts';
import * as ops from './themeOperations.ts';

const node = (n: unknown) => n as ConcreteRequest;
const THEME = 'id name description definition workingRevision archived currentVersionId currentVersion { id version definition createdAt } versions { id version note createdAt } isWorkspaceDefault canEdit updatedAt';
const APPEARANCE = 'appId preset canManageTheme blockedReason theme { appId themeId themeVersionId themeVersion themeName assignmentRevision followState definition canEditSource }';
const GENERATION = 'id themeId status prompt definition message';
const ERROR = 'error { code message }';

export const THEME_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(appTheme.appThemeAppearanceQuery), `($appId: ID!) appThemeAppearance(appId) { ${APPEARANCE} }`],
  [node(ops.themeOperationsArchiveMutation), `($input: ThemeArchiveInput!) archiveTheme(input) { ok theme { ${THEME} } ${ERROR} }`],
  [node(ops.themeOperationsCancelGenerationMutation), `($id: ID!) cancelThemeGeneration(id) { ok generation { ${GENERATION} } ${ERROR} }`],
  [node(ops.themeOperationsCreateChatMessageMutation), `($input: ThemeChatMessageInput!) createThemeChatMessage(input) { ok messageId generation { ${GENERATION} } ${ERROR} }`],
  [node(ops.themeOperationsCreateMutation), `($input: ThemeCreateInput!) createTheme(input) { ok theme { ${THEME} } ${ERROR} }`],
  [node(ops.themeOperationsDeleteMutation), `($themeId: ID!) deleteTheme(themeId) { ok themeId ${ERROR} }`],
  [node(ops.themeOperationsDetailQuery), `($id: ID!) theme(id) { ${THEME} }`],
  [node(ops.themeOperationsDuplicateAppThemeMutation), `($input: AppThemeDuplicateInput!) duplicateAppTheme(input) { ok appearance { ${APPEARANCE} } theme { id name currentVersionId workingRevision archived } ${ERROR} }`],
  [node(ops.themeOperationsGenerationQuery), `($id: ID!) themeGeneration(id) { ${GENERATION} }`],
  [node(ops.themeOperationsReadableQuery), `($includeArchived: Boolean) readableThemes(includeArchived) { ${THEME} }`],
  [node(ops.themeOperationsRestoreMutation), `($input: ThemeRestoreInput!) restoreTheme(input) { ok theme { ${THEME} } ${ERROR} }`],
  [node(ops.themeOperationsSaveMutation), `($input: ThemeSaveInput!) saveTheme(input) { ok theme { ${THEME} } ${ERROR} }`],
  [node(ops.themeOperationsSetAppThemeMutation), `($input: AppThemeSetInput!) setAppTheme(input) { ok appearance { ${APPEARANCE} } theme { id name currentVersionId workingRevision archived } ${ERROR} }`],
  [node(ops.themeOperationsSetWorkspaceDefaultMutation), `($themeId: ID) setWorkspaceDefaultTheme(themeId) { ok theme { id isWorkspaceDefault } ${ERROR} }`],
  [node(ops.themeOperationsStartGenerationMutation), `($input: ThemeGenerationStartInput!) startThemeGeneration(input) { ok generation { ${GENERATION} } ${ERROR} }`],
  [node(ops.themeOperationsUpdateDraftMutation), `($input: ThemeUpdateDraftInput!) updateThemeDraft(input) { ok theme { ${THEME} } ${ERROR} }`],
];
