// The artifact page's documents: the one detail read (one kind at a time),
// its live updates, the deletes, sharing, skills, web searches and the
// artifact chat.
import { graphql } from 'relay-runtime';

export const artifactGraphqlDetailQuery = graphql`
  query artifactGraphqlDetailQuery(
    $artifactId: ID!
    $artifactType: String!
    $withChat: Boolean!
    $appId: ID!
    $adapterId: ID!
    $functionId: ID!
    $documentId: ID!
    $skillId: ID!
    $planId: ID!
    $webSearchId: ID!
    $datatableId: ID!
    $threadId: ID!
    $todoListId: ID!
    $meetingTranscriptId: ID!
    $isApp: Boolean!
    $isAdapter: Boolean!
    $isFunction: Boolean!
    $isDocument: Boolean!
    $isSkill: Boolean!
    $isPlan: Boolean!
    $isWebSearch: Boolean!
    $isDatatable: Boolean!
    $isThread: Boolean!
    $isTodoList: Boolean!
    $isMeetingTranscript: Boolean!
  ) {
    app(id: $appId) @include(if: $isApp) {
      id
      title
      presentation
      versionKey
    }
    adapter(id: $adapterId) @include(if: $isAdapter) {
      id
      name
    }
    function(id: $functionId) @include(if: $isFunction) {
      id
      name
      description
      definition
      secretSlots
      functionRuns(limit: 50) {
        id
        status
        startedAt
      }
    }
    document(id: $documentId) @include(if: $isDocument) {
      id
      title
      revision
      content
      documentPurpose
      artifactSubtype {
        key
        label
      }
      tags
      owner {
        id
        displayName
      }
      creator {
        id
        displayName
      }
      canEdit
      createdByWorkstreamId
    }
    skill(id: $skillId) @include(if: $isSkill) {
      ...artifactGraphqlSkillFields @relay(mask: false)
    }
    plan(id: $planId) @include(if: $isPlan) {
      id
      title
      createdByWorkstreamId
      relatedWorkstreams(first: 25) {
        id
      }
    }
    webSearch(id: $webSearchId) @include(if: $isWebSearch) {
      id
      title
      query
      contentMarkdown
      status
      searchedAt
      model
      origin
      error
      sources {
        type
        title
        url
      }
    }
    datatable(id: $datatableId) @include(if: $isDatatable) {
      id
      name
      description
      tags
      columns {
        id
        name
        columnType
        columnIndex
      }
    }
    artifactThread(id: $threadId) @include(if: $isThread) {
      id
      topic
      providerType
      connection {
        id
        name
        providerType
      }
      participants
      messages(includeDeleted: true) {
        id
        senderRef
        content
        sentAt
        editedAt
        deletedAt
      }
      replyTo
    }
    todoList(id: $todoListId) @include(if: $isTodoList) {
      id
      title
    }
    meetingTranscript(id: $meetingTranscriptId) @include(if: $isMeetingTranscript) {
      id
      calendarEventId
      occurrenceStartAt
    }
    artifactLocation(artifactId: $artifactId, artifactType: $artifactType) {
      id
      managedByUserId
      viewerCanManage
      copiedFrom {
        artifactId
        title
        sourceExists
      }
      editorPolicy {
        mode
      }
      reference
      webUrl
      tarvel {
        id
        name
        displayName
        displayColor
        visibility
        isProtected
        isMember
        viewerRole
      }
    }
    artifactChat(artifactId: $artifactId, artifactType: $artifactType) @include(if: $withChat) {
      id
      rootMessageId
      title
      tarvelId
      unreadReplyCount
      rootMessage {
        ...artifactGraphqlChatMessage @relay(mask: false)
      }
      replies {
        ...artifactGraphqlChatMessage @relay(mask: false)
      }
    }
  }
`;

graphql`
  fragment artifactGraphqlChatMessage on TarvelMessage {
    id
    clientMessageId
    type
    payload
    createdAt
    actorUserId
    actor {
      id
      displayName
      avatarUrl
    }
    parentMessageId
    deletedAt
    editedAt
  }
`;

export const artifactGraphqlDocumentUpdatedSubscription = graphql`
  subscription artifactGraphqlDocumentUpdatedSubscription($documentId: ID!) {
    documentUpdated(documentId: $documentId) {
      documentId
      revision
    }
  }
`;

export const artifactGraphqlDatatableUpdatedSubscription = graphql`
  subscription artifactGraphqlDatatableUpdatedSubscription($accountId: ID!) {
    datatableUpdated(accountId: $accountId) {
      datatableId
    }
  }
`;

export const artifactGraphqlDatatableRowUpdatedSubscription = graphql`
  subscription artifactGraphqlDatatableRowUpdatedSubscription($datatableId: ID!) {
    datatableRowUpdated(datatableId: $datatableId) {
      datatableId
      rowId
    }
  }
`;

export const artifactGraphqlArtifactUpdatedSubscription = graphql`
  subscription artifactGraphqlArtifactUpdatedSubscription($artifactId: ID!) {
    artifactUpdated(artifactId: $artifactId) {
      artifactId
      artifactType
      versionKey
    }
  }
`;

export const artifactGraphqlDeleteDocumentMutation = graphql`
  mutation artifactGraphqlDeleteDocumentMutation($id: ID!) {
    deleteTarvelDocument(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlDeleteDatatableMutation = graphql`
  mutation artifactGraphqlDeleteDatatableMutation($id: ID!) {
    deleteTarvelDatatable(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlDeletePlanMutation = graphql`
  mutation artifactGraphqlDeletePlanMutation($id: ID!) {
    deleteTarvelPlan(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlDeleteSkillMutation = graphql`
  mutation artifactGraphqlDeleteSkillMutation($id: ID!) {
    deleteTarvelSkill(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlDeleteTodoListMutation = graphql`
  mutation artifactGraphqlDeleteTodoListMutation($id: ID!) {
    deleteTarvelTodoList(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlDeleteWebSearchMutation = graphql`
  mutation artifactGraphqlDeleteWebSearchMutation($id: ID!) {
    deleteTarvelWebSearch(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlDeleteAppMutation = graphql`
  mutation artifactGraphqlDeleteAppMutation($id: ID!) {
    deleteTarvelApp(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlDeleteArtifactThreadMutation = graphql`
  mutation artifactGraphqlDeleteArtifactThreadMutation($id: ID!) {
    deleteTarvelArtifactThread(id: $id) {
      id
      kind
    }
  }
`;

export const artifactGraphqlArtifactShareTarvelSearchQuery = graphql`
  query artifactGraphqlArtifactShareTarvelSearchQuery($query: String!, $first: Int!) {
    artifactShareTarvelSearch(query: $query, first: $first) {
      id
      name
      displayName
    }
  }
`;

export const artifactGraphqlUpdateEditorPolicyMutation = graphql`
  mutation artifactGraphqlUpdateEditorPolicyMutation($artifactId: ID!, $artifactType: String!, $mode: String!) {
    updateArtifactEditorPolicy(artifactId: $artifactId, artifactType: $artifactType, mode: $mode) {
      mode
    }
  }
`;

export const artifactGraphqlUpdateDocumentMutation = graphql`
  mutation artifactGraphqlUpdateDocumentMutation($id: ID!, $expectedRevision: Int!, $title: String, $content: String) {
    updateDocument(id: $id, expectedRevision: $expectedRevision, title: $title, content: $content) {
      id
      title
      revision
    }
  }
`;

graphql`
  fragment artifactGraphqlSkillFields on Skill {
    id
    slug
    title
    description
    status
    autoLoad
    suggestMode
    currentVersion {
      id
      version
    }
    draft {
      title
      description
      contentMarkdown
      autoLoad
      revision
    }
    versions {
      id
      version
      contentHash
      origin
      usageTotal
      createdAt
    }
    canEdit
    canManageAuthority
  }
`;

export const artifactGraphqlUpdateSkillDraftMutation = graphql`
  mutation artifactGraphqlUpdateSkillDraftMutation($skillId: ID!, $expectedRevision: Int!, $input: SkillDraftInput!) {
    updateSkillDraft(skillId: $skillId, expectedRevision: $expectedRevision, input: $input) {
      ...artifactGraphqlSkillFields @relay(mask: false)
    }
  }
`;

export const artifactGraphqlPublishSkillDraftMutation = graphql`
  mutation artifactGraphqlPublishSkillDraftMutation($skillId: ID!, $expectedRevision: Int!) {
    publishSkillDraft(skillId: $skillId, expectedRevision: $expectedRevision) {
      ...artifactGraphqlSkillFields @relay(mask: false)
    }
  }
`;

export const artifactGraphqlSetSkillCurrentVersionMutation = graphql`
  mutation artifactGraphqlSetSkillCurrentVersionMutation($skillId: ID!, $version: Int!) {
    setSkillCurrentVersion(skillId: $skillId, version: $version) {
      ...artifactGraphqlSkillFields @relay(mask: false)
    }
  }
`;

export const artifactGraphqlSetSkillStatusMutation = graphql`
  mutation artifactGraphqlSetSkillStatusMutation($skillId: ID!, $status: String!, $expectedCurrentVersionId: ID) {
    setSkillStatus(skillId: $skillId, status: $status, expectedCurrentVersionId: $expectedCurrentVersionId) {
      ...artifactGraphqlSkillFields @relay(mask: false)
    }
  }
`;

export const artifactGraphqlSetSkillSuggestModeMutation = graphql`
  mutation artifactGraphqlSetSkillSuggestModeMutation($skillId: ID!, $suggestMode: String!) {
    setSkillSuggestMode(skillId: $skillId, suggestMode: $suggestMode) {
      ...artifactGraphqlSkillFields @relay(mask: false)
    }
  }
`;

graphql`
  fragment artifactGraphqlWebSearchFields on WebSearch {
    id
    title
    query
    contentMarkdown
    status
    searchedAt
    model
    origin
    error
    sources {
      type
      title
      url
    }
  }
`;

export const artifactGraphqlUpdateWebSearchMutation = graphql`
  mutation artifactGraphqlUpdateWebSearchMutation($id: ID!, $title: String, $query: String) {
    updateWebSearch(id: $id, title: $title, query: $query) {
      ...artifactGraphqlWebSearchFields @relay(mask: false)
    }
  }
`;

export const artifactGraphqlTriggerAiResearchMutation = graphql`
  mutation artifactGraphqlTriggerAiResearchMutation($id: ID!) {
    triggerWebSearchResearch(id: $id) {
      ...artifactGraphqlWebSearchFields @relay(mask: false)
    }
  }
`;

export const artifactGraphqlCreateTarvelMessageMutation = graphql`
  mutation artifactGraphqlCreateTarvelMessageMutation($input: CreateArtifactChatMessageInput!) {
    createArtifactChatMessage(input: $input) {
      ...artifactGraphqlChatMessage @relay(mask: false)
    }
  }
`;

export const artifactGraphqlMarkArtifactChatReadMutation = graphql`
  mutation artifactGraphqlMarkArtifactChatReadMutation($chatId: ID!, $messageId: ID!) {
    markArtifactChatRead(chatId: $chatId, messageId: $messageId) {
      chatId
      unreadReplyCount
    }
  }
`;
