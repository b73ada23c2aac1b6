// The AI Activity explorer's and the AI session detail's documents.
import { graphql } from 'react-relay';

export const workstreamIndexQuery = graphql`
  query workstreamIndexQuery($tarvelId: ID!, $isOpen: Boolean, $lane: String, $search: String, $workstreamClasses: [String!]) {
    workstreams(first: 200, filter: { tarvelId: $tarvelId, isOpen: $isOpen, lane: $lane, workstreamClasses: $workstreamClasses }, search: $search) {
      id
      name
      goal
      lane
      isOpen
      isWrappingUp
      status
      workstreamClass
      source
      workflowActive
      createdAt
      updatedAt
      createdByUserId
      createdBy {
        actorId
        displayName
        handle
        avatarUrl
      }
      avatarSummary {
        activity {
          state
        }
      }
      openQuestionCount
      learningCount
      latestCheckpointAt
      latestLearningCreatedAt
      lastActivityAt
      activityCounts {
        kind
        count
      }
      artifactAttachmentCounts {
        entityType
        count
      }
      topicPath {
        topicId
        name
      }
      activeTodoList {
        id
        openItemCount
        totalItemCount
      }
      sessionRecords(first: 1) {
        id
        runtime
        runtimeLabel
      }
    }
  }
`;

export const workstreamIndexCollectionQuery = graphql`
  query workstreamIndexCollectionQuery($tarvelId: ID!, $isOpen: Boolean, $search: String, $workstreamClasses: [String!]) {
    workstreamCollection(filter: { tarvelId: $tarvelId, isOpen: $isOpen, workstreamClasses: $workstreamClasses }, search: $search) {
      totalCount
      openCount
      feedItems(first: 100) {
        item {
          ...workstreamIndexFeedItem @relay(mask: false)
        }
        sourceWorkstream {
          id
          name
          isOpen
        }
      }
    }
  }
`;

export const workstreamIndexFeedItem = graphql`
  fragment workstreamIndexFeedItem on WorkstreamFeedItem {
    __typename
    id
    kind
    createdAt
    ... on WorkstreamCreationFeedItem {
      name
      goal
    }
    ... on WorkstreamLearning {
      key
      insight
      learningType
      confidence
    }
    ... on WorkstreamEvent {
      type
      reason
      actor {
        kind
        userId
        agentType
      }
      payload {
        __typename
        ... on CheckpointPayload {
          message
          filesTouched
          marker
        }
        ... on DelegationPayload {
          delegationId
          role
          phase
          targetTool
          subject
          errorMessage
        }
        ... on MergeSignalPayload {
          mergedAt
          git {
            baseBranch
            prNumber
            prUrl
          }
        }
        ... on QuestionEventPayload {
          questionId
          question
        }
        ... on ResearchPayload {
          query
          answer
          sources {
            objectType
            title
            url
          }
        }
        ... on CreationResearchPayload {
          summary
          truncated
        }
        ... on WorkstreamUpdatePayload {
          operationId
          turnId
          changeKind
          target
          action
          subjectType
          subjectId
          title
          summary
          after
        }
      }
    }
  }
`;

export const workstreamIndexDetailQuery = graphql`
  query workstreamIndexDetailQuery($id: ID!) {
    workstream(id: $id) {
      id
      name
      goal
      status
      isOpen
      isWrappingUp
      retroReadyAt
      workflowActive
      lane
      workstreamClass
      source
      viewerCanReuse
      tarvelRevision
      createdAt
      updatedAt
      createdByUserId
      createdBy {
        actorId
        displayName
        handle
        avatarUrl
      }
      tarvel {
        id
        name
        displayName
        routeName
        color
        visibility
        isMember
      }
      gitScope {
        kind
        branch
        baseBranch
        headSha
        prNumber
        prUrl
        mergeState
        mergedAt
        stoppedAt
        lastGitActivityAt
        remoteUrl
      }
      operationSummary {
        created
        read
        updated
        deleted
        total
      }
      touchedItems(first: 25) {
        id
        kind
        title
        repositoryPath
        artifactId
        lastTouchedAt
        target {
          kind
          entityId
          snapshotLabel
          externalUrl
        }
      }
      planContent
      activePlanId
      retro {
        planId
        planRevision
        planTitle
        content
        publishedAt
      }
      retroState {
        freshness
        currentEvidenceRevision
        isFinal
        warning
        cleanupStatus
        cleanupUpdatedAt
        cleanupError
        cleanupRetryable
        current {
          revision
          content
          source
          publishedAt
        }
      }
      summaryDocument {
        id
        title
        content
        updatedAt
      }
      openQuestions {
        id
        question
        suggestedAnswers
        answerText
        status
        createdAt
      }
      openQuestionCount
      agentMessages(first: 50) {
        id
        role
        content
        createdAt
      }
      feedPreferences {
        unpinnedPinnedKinds
      }
      creationResearch {
        ranAt
        truncated
        advisement {
          severity
          summary
        }
        conflicts {
          workstream {
            id
            name
            isOpen
          }
          reason
          isCreatedByOtherUser
        }
      }
      forkedFromWorkstream {
        id
        name
        isOpen
      }
      forkedWorkstreams {
        id
        name
        isOpen
      }
      activityFeedItems: feedItems(first: 50, kinds: [CREATION, QUESTION, RESEARCH, CREATION_RESEARCH, UPDATE, MERGE_SIGNAL, DELEGATION], includeCheckpoints: false) {
        totalCount
        pageInfo {
          hasNextPage
          endCursor
        }
        nodes {
          ...workstreamIndexFeedItem @relay(mask: false)
        }
      }
      checkpointFeedItems: feedItems(first: 50, kinds: [CHECKPOINT]) {
        totalCount
        nodes {
          ...workstreamIndexFeedItem @relay(mask: false)
        }
      }
      bindingDecisionEvents: events(types: [BINDING_DECISION], first: 20) {
        id
        createdAt
        payload {
          __typename
          ... on BindingDecisionPayload {
            sessionId
            trigger
            action
            reason
          }
        }
      }
      sessionRecords {
        id
        runtime
        runtimeLabel
        clientName
        clientVersion
        model
        captureMode
        coverage
        status
        startedAt
        lastActivityAt
        endedAt
        sealedAt
        rawTranscriptDownloadUrl
        events(last: 200) {
          pageInfo {
            hasNextPage
            hasPreviousPage
            startCursor
            endCursor
          }
          nodes {
            id
            seq
            kind
            role
            toolCallId
            summary
            occurredAt
          }
        }
      }
      topicPath {
        topicId
        name
      }
      localFolderBindingContext {
        accessibleTarvels {
          id
          name
          displayName
          routeName
        }
      }
    }
  }
`;

export const workstreamIndexAiSessionEventsPageQuery = graphql`
  query workstreamIndexAiSessionEventsPageQuery($id: ID!, $before: String, $after: String, $first: Int, $last: Int) {
    aiSessionRecord(id: $id) {
      id
      events(before: $before, after: $after, first: $first, last: $last) {
        pageInfo {
          hasNextPage
          hasPreviousPage
          startCursor
          endCursor
        }
        nodes {
          id
          seq
          kind
          role
          toolCallId
          summary
          occurredAt
        }
      }
    }
  }
`;

export const workstreamIndexWorkstreamUpdatedSubscription = graphql`
  subscription workstreamIndexWorkstreamUpdatedSubscription($workstreamId: ID!) {
    workstreamUpdated(workstreamId: $workstreamId) {
      workstreamId
      changedFields
      occurredAt
    }
  }
`;

export const workstreamIndexFeedItemAppendedSubscription = graphql`
  subscription workstreamIndexFeedItemAppendedSubscription($workstreamId: ID!) {
    workstreamFeedItemAppended(workstreamId: $workstreamId) {
      __typename
      id
      kind
      createdAt
    }
  }
`;

export const workstreamIndexUpdateWorkstreamMutation = graphql`
  mutation workstreamIndexUpdateWorkstreamMutation($id: ID!, $input: UpdateWorkstreamInput!) {
    updateWorkstream(id: $id, input: $input) {
      id
      name
      goal
    }
  }
`;

export const workstreamIndexSetWorkstreamPlanMutation = graphql`
  mutation workstreamIndexSetWorkstreamPlanMutation($input: SetWorkstreamPlanInput!) {
    setWorkstreamPlan(input: $input) {
      id
      planContent
    }
  }
`;

export const workstreamIndexAnswerQuestionMutation = graphql`
  mutation workstreamIndexAnswerQuestionMutation($questionId: ID!, $answerText: String!) {
    answerWorkstreamQuestion(questionId: $questionId, answerText: $answerText) {
      id
      answerText
      status
    }
  }
`;

export const workstreamIndexSendAgentMessageMutation = graphql`
  mutation workstreamIndexSendAgentMessageMutation($input: SendWorkstreamAgentMessageInput!) {
    sendWorkstreamAgentMessage(input: $input) {
      workstream {
        id
        agentMessages(first: 50) {
          id
          role
          content
          createdAt
        }
      }
      userMessage {
        id
        role
        content
        createdAt
      }
      assistantMessage {
        id
        role
        content
        createdAt
      }
      toolMessages {
        id
        role
        content
        createdAt
      }
    }
  }
`;

export const workstreamIndexClearWorkstreamAgentMessagesMutation = graphql`
  mutation workstreamIndexClearWorkstreamAgentMessagesMutation($workstreamId: ID!) {
    clearWorkstreamAgentMessages(workstreamId: $workstreamId) {
      id
      agentMessages(first: 50) {
        id
      }
    }
  }
`;

export const workstreamIndexUpdateWorkstreamFeedPreferencesMutation = graphql`
  mutation workstreamIndexUpdateWorkstreamFeedPreferencesMutation($input: UpdateWorkstreamFeedPreferencesInput!) {
    updateWorkstreamFeedPreferences(input: $input) {
      id
      feedPreferences {
        unpinnedPinnedKinds
      }
    }
  }
`;

export const workstreamIndexCreateWorkstreamDocumentMutation = graphql`
  mutation workstreamIndexCreateWorkstreamDocumentMutation($input: CreateWorkstreamDocumentInput!) {
    createWorkstreamDocument(input: $input) {
      documentId
      tarvelSlug
    }
  }
`;

export const workstreamIndexGenerateWorkstreamRetroNowMutation = graphql`
  mutation workstreamIndexGenerateWorkstreamRetroNowMutation($workstreamId: ID!) {
    generateWorkstreamRetroNow(workstreamId: $workstreamId) {
      id
      retroState {
        freshness
        isFinal
        cleanupStatus
      }
    }
  }
`;

export const workstreamIndexPreviewWorkstreamMoveMutation = graphql`
  mutation workstreamIndexPreviewWorkstreamMoveMutation($input: PreviewWorkstreamMoveInput!) {
    previewWorkstreamMove(input: $input) {
      destinationTarvelName
      newlyGainingAccessCount
      losingAccessCount
      referencedItemCount
      requiresExposureConfirmation
      audienceVersionToken
    }
  }
`;

export const workstreamIndexMoveWorkstreamMutation = graphql`
  mutation workstreamIndexMoveWorkstreamMutation($input: MoveWorkstreamInput!) {
    moveWorkstream(input: $input) {
      workstream {
        id
        tarvelRevision
        tarvel {
          id
          name
          routeName
        }
      }
      destinationTarvelSlug
    }
  }
`;

export const workstreamIndexMarkActivityReadMutation = graphql`
  mutation workstreamIndexMarkActivityReadMutation($sourceId: ID!) {
    markActivityRead(sourceId: $sourceId, activityType: "workstream")
  }
`;
