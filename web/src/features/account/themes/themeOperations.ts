// The theme operations: listing, reading, drafts and versions, archive and
// delete, App assignment, the workspace default and generation.
import { graphql } from 'relay-runtime';

// What every answer carrying a whole theme selects.
export const themeOperationsThemeFields = graphql`
  fragment themeOperationsThemeFields on Theme {
    id
    name
    description
    definition
    workingRevision
    archived
    currentVersionId
    currentVersion {
      id
      version
      definition
      createdAt
    }
    versions {
      id
      version
      note
      createdAt
    }
    isWorkspaceDefault
    canEdit
    updatedAt
  }
`;

// An App's appearance as the theme operations answer it.
export const themeOperationsAppearanceFields = graphql`
  fragment themeOperationsAppearanceFields on AppThemeAppearance {
    appId
    preset
    canManageTheme
    blockedReason
    theme {
      appId
      themeId
      themeVersionId
      themeVersion
      themeName
      assignmentRevision
      followState
      definition
      canEditSource
    }
  }
`;

export const themeOperationsReadableQuery = graphql`
  query themeOperationsReadableQuery($includeArchived: Boolean) {
    readableThemes(includeArchived: $includeArchived) {
      ...themeOperationsThemeFields @relay(mask: false)
    }
  }
`;

export const themeOperationsDetailQuery = graphql`
  query themeOperationsDetailQuery($id: ID!) {
    theme(id: $id) {
      ...themeOperationsThemeFields @relay(mask: false)
    }
  }
`;

export const themeOperationsCreateMutation = graphql`
  mutation themeOperationsCreateMutation($input: ThemeCreateInput!) {
    createTheme(input: $input) {
      ok
      theme {
        ...themeOperationsThemeFields @relay(mask: false)
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsUpdateDraftMutation = graphql`
  mutation themeOperationsUpdateDraftMutation($input: ThemeUpdateDraftInput!) {
    updateThemeDraft(input: $input) {
      ok
      theme {
        ...themeOperationsThemeFields @relay(mask: false)
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsSaveMutation = graphql`
  mutation themeOperationsSaveMutation($input: ThemeSaveInput!) {
    saveTheme(input: $input) {
      ok
      theme {
        ...themeOperationsThemeFields @relay(mask: false)
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsRestoreMutation = graphql`
  mutation themeOperationsRestoreMutation($input: ThemeRestoreInput!) {
    restoreTheme(input: $input) {
      ok
      theme {
        ...themeOperationsThemeFields @relay(mask: false)
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsArchiveMutation = graphql`
  mutation themeOperationsArchiveMutation($input: ThemeArchiveInput!) {
    archiveTheme(input: $input) {
      ok
      theme {
        ...themeOperationsThemeFields @relay(mask: false)
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsDeleteMutation = graphql`
  mutation themeOperationsDeleteMutation($themeId: ID!) {
    deleteTheme(themeId: $themeId) {
      ok
      themeId
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsDuplicateAppThemeMutation = graphql`
  mutation themeOperationsDuplicateAppThemeMutation($input: AppThemeDuplicateInput!) {
    duplicateAppTheme(input: $input) {
      ok
      appearance {
        ...themeOperationsAppearanceFields @relay(mask: false)
      }
      theme {
        id
        name
        currentVersionId
        workingRevision
        archived
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsSetAppThemeMutation = graphql`
  mutation themeOperationsSetAppThemeMutation($input: AppThemeSetInput!) {
    setAppTheme(input: $input) {
      ok
      appearance {
        ...themeOperationsAppearanceFields @relay(mask: false)
      }
      theme {
        id
        name
        currentVersionId
        workingRevision
        archived
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsSetWorkspaceDefaultMutation = graphql`
  mutation themeOperationsSetWorkspaceDefaultMutation($themeId: ID) {
    setWorkspaceDefaultTheme(themeId: $themeId) {
      ok
      theme {
        id
        isWorkspaceDefault
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsStartGenerationMutation = graphql`
  mutation themeOperationsStartGenerationMutation($input: ThemeGenerationStartInput!) {
    startThemeGeneration(input: $input) {
      ok
      generation {
        id
        themeId
        status
        prompt
        definition
        message
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsGenerationQuery = graphql`
  query themeOperationsGenerationQuery($id: ID!) {
    themeGeneration(id: $id) {
      id
      themeId
      status
      prompt
      definition
      message
    }
  }
`;

export const themeOperationsCancelGenerationMutation = graphql`
  mutation themeOperationsCancelGenerationMutation($id: ID!) {
    cancelThemeGeneration(id: $id) {
      ok
      generation {
        id
        themeId
        status
        prompt
        definition
        message
      }
      error {
        code
        message
      }
    }
  }
`;

export const themeOperationsCreateChatMessageMutation = graphql`
  mutation themeOperationsCreateChatMessageMutation($input: ThemeChatMessageInput!) {
    createThemeChatMessage(input: $input) {
      ok
      messageId
      generation {
        id
        themeId
        status
        prompt
        definition
        message
      }
      error {
        code
        message
      }
    }
  }
`;
