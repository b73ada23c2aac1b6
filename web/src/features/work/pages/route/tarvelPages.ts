// The pages engine's reads and writes: a tarvel's pages, bar and drafts, a
// page's data and one module's next part, and what drafts become.
import { graphql } from 'relay-runtime';

export const tarvelPagesQuery = graphql`
  query tarvelPagesQuery($tarvelId: ID!) {
    tarvelPages(tarvelId: $tarvelId) {
      tarvelId
      viewerCanEdit
      viewerCanBuild
      bar {
        tarvelId
        version
        entries
      }
      pages {
        ...tarvelPagesPageFields @relay(mask: false)
      }
      recordViews {
        ...tarvelPagesPageFields @relay(mask: false)
      }
      drafts {
        ...tarvelPagesDraftFields @relay(mask: false)
      }
    }
  }
`;

export const tarvelPagesPageFields = graphql`
  fragment tarvelPagesPageFields on TarvelPage {
    id
    tarvelId
    slug
    kind
    title
    icon
    purpose
    recordType {
      id
      key
      singular
      plural
    }
    isRecordView
    appliedRevision {
      id
      number
      createdAt
      createdBySessionId
      revertsRevisionId
      definition
    }
    inBar
    problems {
      path
      code
      message
      severity
    }
    updatedAt
    webUrl
  }
`;

export const tarvelPagesDraftFields = graphql`
  fragment tarvelPagesDraftFields on TarvelPageDraft {
    id
    pageId
    baseRevisionId
    version
    status
    kind
    title
    definition
    findings {
      path
      code
      message
      severity
    }
    valid
    requestedBy
    createdBySessionId
    previewUrl
    changeSummary
    expiresAt
  }
`;

export const tarvelPagesDataQuery = graphql`
  query tarvelPagesDataQuery($tarvelId: ID!, $revisionId: ID, $draftId: ID, $recordId: ID, $filter: String) {
    tarvelPageData(tarvelId: $tarvelId, revisionId: $revisionId, draftId: $draftId, recordId: $recordId, filter: $filter)
  }
`;

export const tarvelPagesModuleDataQuery = graphql`
  query tarvelPagesModuleDataQuery(
    $tarvelId: ID!
    $revisionId: ID
    $draftId: ID
    $recordId: ID
    $filter: String
    $moduleId: String!
    $cursor: String
    $rangeStart: String
    $search: String
    $chip: String
  ) {
    tarvelPageModuleData(
      tarvelId: $tarvelId
      revisionId: $revisionId
      draftId: $draftId
      recordId: $recordId
      filter: $filter
      moduleId: $moduleId
      cursor: $cursor
      rangeStart: $rangeStart
      search: $search
      chip: $chip
    )
  }
`;

export const tarvelPagesDraftMutation = graphql`
  mutation tarvelPagesDraftMutation($input: DraftTarvelPageInput!) {
    draftTarvelPage(input: $input) {
      draft {
        ...tarvelPagesDraftFields @relay(mask: false)
      }
      findings {
        path
        code
        message
        severity
      }
      previewSummary
    }
  }
`;

export const tarvelPagesApplyMutation = graphql`
  mutation tarvelPagesApplyMutation($input: ApplyTarvelPageDraftInput!) {
    applyTarvelPageDraft(input: $input) {
      stale
      undoRevisionId
      page {
        ...tarvelPagesPageFields @relay(mask: false)
      }
      revision {
        id
        number
      }
      bar {
        tarvelId
        version
        entries
      }
    }
  }
`;

export const tarvelPagesDiscardMutation = graphql`
  mutation tarvelPagesDiscardMutation($draftId: ID!) {
    discardTarvelPageDraft(draftId: $draftId) {
      id
      status
    }
  }
`;

export const tarvelPagesRevertMutation = graphql`
  mutation tarvelPagesRevertMutation($pageId: ID!, $revisionId: ID!) {
    revertTarvelPage(pageId: $pageId, revisionId: $revisionId) {
      ...tarvelPagesPageFields @relay(mask: false)
    }
  }
`;

export const tarvelPagesRemoveMutation = graphql`
  mutation tarvelPagesRemoveMutation($pageId: ID!) {
    removeTarvelPage(pageId: $pageId) {
      pageId
      bar {
        tarvelId
        version
        entries
      }
    }
  }
`;

// The build pane's unversioned bar write holds the shorter name.
export const tarvelPagesSetPageBarMutation = graphql`
  mutation tarvelPagesSetPageBarMutation($tarvelId: ID!, $expectedVersion: Int!, $entries: [ID!]!) {
    setTarvelPageBar(tarvelId: $tarvelId, expectedVersion: $expectedVersion, entries: $entries) {
      tarvelId
      version
      entries
    }
  }
`;
