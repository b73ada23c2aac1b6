// The hover cards' documents and the fetchers built on them; each card is
// read "store-or-network", so an entity the page already holds shows at once.
import { useMemo } from 'react';
import { useRelayEnvironment } from 'react-relay';
import { fetchQuery, graphql, type Environment, type GraphQLTaggedNode } from 'relay-runtime';
import type { EntityType } from '@ground/kit/index.ts';
import { ARTIFACT_BRIEF_TYPES, type HoverFetchers } from './hover-cards';

export const useEntityDataCallbacksUserHoverQuery = graphql`
  query useEntityDataCallbacksUserHoverQuery($id: ID!) {
    user(id: $id) {
      id
      displayName
      fullName
      avatarUrl
      bio
      githubLogin
      isActive
      presenceStatus
    }
  }
`;

export const useEntityDataCallbacksEmailUserHoverQuery = graphql`
  query useEntityDataCallbacksEmailUserHoverQuery($id: ID!) {
    emailUser(id: $id) {
      id
      name
      email
    }
  }
`;

export const useEntityDataCallbacksSlackUserHoverQuery = graphql`
  query useEntityDataCallbacksSlackUserHoverQuery($id: ID!) {
    slackUser(id: $id) {
      id
      name
      displayName
      email
      avatarUrl
      isChannel
    }
  }
`;

export const useEntityDataCallbacksCanonicalActorHoverQuery = graphql`
  query useEntityDataCallbacksCanonicalActorHoverQuery($id: ID!) {
    canonicalActor(id: $id) {
      id
      displayName
      isLinked
      primaryEmail
      handle
      homeWorkspaceName
      identities {
        providerType
        externalId
      }
    }
  }
`;

export const useEntityDataCallbacksExternalTarvelUserHoverQuery = graphql`
  query useEntityDataCallbacksExternalTarvelUserHoverQuery($id: ID!) {
    externalTarvelUser(id: $id) {
      id
      displayName
      handle
      email
      avatarUrl
      homeWorkspaceName
    }
  }
`;

export const useEntityDataCallbacksConnectionActorGroupHoverQuery = graphql`
  query useEntityDataCallbacksConnectionActorGroupHoverQuery($id: ID!) {
    connectionActorGroup(id: $id) {
      id
      name
      description
      memberCount
      memberPreview {
        id
        displayName
        avatarUrl
      }
    }
  }
`;

export const useEntityDataCallbacksTarvelHoverQuery = graphql`
  query useEntityDataCallbacksTarvelHoverQuery($id: ID!) {
    tarvel(id: $id) {
      id
      name
      displayName
      displayColor
      color
      iconReaction {
        kind
        emojiNative
        customReactionName
        customReactionImageUrl
      }
      visibility
      isProtected
      shareMode
      side
      hostAccountName
      memberCount
      lastMessagePreview
    }
  }
`;

export const useEntityDataCallbacksDocumentHoverQuery = graphql`
  query useEntityDataCallbacksDocumentHoverQuery($id: ID!) {
    document(id: $id) {
      id
      title
      ownerName
      updatedAt
      contentPreview
    }
  }
`;

export const useEntityDataCallbacksDataTableHoverQuery = graphql`
  query useEntityDataCallbacksDataTableHoverQuery($id: ID!) {
    datatable(id: $id) {
      id
      name
      description
      columnCount
      rowCount
    }
  }
`;

export const useEntityDataCallbacksEventHoverQuery = graphql`
  query useEntityDataCallbacksEventHoverQuery($id: ID!) {
    calendarEvent(id: $id) {
      id
      title
      startAt
      endAt
      isAllDay
      tarvelName
      description
      location
      attendeeCount
    }
  }
`;

export const useEntityDataCallbacksWorkstreamHoverQuery = graphql`
  query useEntityDataCallbacksWorkstreamHoverQuery($id: ID!) {
    workstream(id: $id) {
      id
      name
      goal
      avatar {
        workstreamClass
        touchedItemCount
        majorityItemKind
        originatingAi
        liveness
        activeUntil
      }
    }
  }
`;

export const useEntityDataCallbacksAppHoverQuery = graphql`
  query useEntityDataCallbacksAppHoverQuery($id: ID!) {
    app(id: $id) {
      id
      title
      description
      iconUrl
      ownerName
      updatedAt
    }
  }
`;

export const useEntityDataCallbacksArtifactBriefHoverQuery = graphql`
  query useEntityDataCallbacksArtifactBriefHoverQuery($id: ID!) {
    artifactBrief(id: $id) {
      id
      title
      artifactType
      typeLabel
    }
  }
`;

export const useEntityDataCallbacksArtifactBriefByArtifactHoverQuery = graphql`
  query useEntityDataCallbacksArtifactBriefByArtifactHoverQuery($artifactType: String!, $artifactId: ID!) {
    artifactBriefByArtifact(artifactType: $artifactType, artifactId: $artifactId) {
      id
      title
      artifactType
      typeLabel
    }
  }
`;


async function read(environment: Environment, query: GraphQLTaggedNode, variables: Record<string, unknown>, field: string) {
  const data = (await fetchQuery(environment, query, variables, { fetchPolicy: 'store-or-network' }).toPromise()) as
    | Record<string, unknown>
    | undefined;
  return data?.[field] ?? null;
}

export function entityHoverFetchers(environment: Environment): HoverFetchers {
  const byId = (query: GraphQLTaggedNode, field: string) => (id: string) => read(environment, query, { id }, field);
  const brief = (id: string, type: EntityType) =>
    read(environment, useEntityDataCallbacksArtifactBriefByArtifactHoverQuery, { artifactType: ARTIFACT_BRIEF_TYPES[type], artifactId: id }, 'artifactBriefByArtifact');
  return {
    User: byId(useEntityDataCallbacksUserHoverQuery, 'user'),
    EmailUser: byId(useEntityDataCallbacksEmailUserHoverQuery, 'emailUser'),
    SlackUser: byId(useEntityDataCallbacksSlackUserHoverQuery, 'slackUser'),
    // An actor of another workspace is read as an external member when the
    // workspace has no actor record for it.
    CanonicalActor: async (id) =>
      (await read(environment, useEntityDataCallbacksCanonicalActorHoverQuery, { id }, 'canonicalActor')) ??
      (await read(environment, useEntityDataCallbacksExternalTarvelUserHoverQuery, { id }, 'externalTarvelUser')),
    ConnectionActorGroup: byId(useEntityDataCallbacksConnectionActorGroupHoverQuery, 'connectionActorGroup'),
    Tarvel: byId(useEntityDataCallbacksTarvelHoverQuery, 'tarvel'),
    Document: byId(useEntityDataCallbacksDocumentHoverQuery, 'document'),
    Datatable: byId(useEntityDataCallbacksDataTableHoverQuery, 'datatable'),
    CalendarEvent: byId(useEntityDataCallbacksEventHoverQuery, 'calendarEvent'),
    Workstream: byId(useEntityDataCallbacksWorkstreamHoverQuery, 'workstream'),
    App: byId(useEntityDataCallbacksAppHoverQuery, 'app'),
    ArtifactBrief: byId(useEntityDataCallbacksArtifactBriefHoverQuery, 'artifactBrief'),
    Adapter: brief,
    Plan: brief,
    WebSearch: brief,
    TodoList: brief,
    ArtifactThread: brief,
    MeetingTranscript: brief,
    TarvelMessage: brief,
  };
}

export function useEntityDataCallbacks(): HoverFetchers {
  const environment = useRelayEnvironment();
  return useMemo(() => entityHoverFetchers(environment), [environment]);
}
