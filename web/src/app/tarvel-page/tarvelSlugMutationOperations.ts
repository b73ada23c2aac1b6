// What the page changes about its tarvel: unarchiving, joining, a guest
// workspace's view pushed while it is open, and deleting the tarvel's items.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

export const tarvelSlugMutationOperationsUnarchiveTarvelMutation = graphql`
  mutation tarvelSlugMutationOperationsUnarchiveTarvelMutation($tarvelId: ID!) {
    unarchiveTarvel(tarvelId: $tarvelId) {
      id
      archivedAt
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsJoinTarvelMutation = graphql`
  mutation tarvelSlugMutationOperationsJoinTarvelMutation($tarvelId: ID!) {
    joinTarvel(tarvelId: $tarvelId) {
      id
      isMember
      viewerRole
      memberCount
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsTarvelOverlayChangedSubscription = graphql`
  subscription tarvelSlugMutationOperationsTarvelOverlayChangedSubscription($accountId: ID!, $tarvelId: ID!) {
    tarvelOverlayChanged(accountId: $accountId, tarvelId: $tarvelId) {
      tarvelId
      sidebarName
      color
      icon
      archiveForSide
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemCalendarEventMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemCalendarEventMutation($id: ID!) {
    deleteTarvelCalendarEvent(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemArtifactThreadMutation($id: ID!) {
    deleteTarvelArtifactThread(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemWebSearchMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemWebSearchMutation($id: ID!) {
    deleteTarvelWebSearch(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemTodoListMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemTodoListMutation($id: ID!) {
    deleteTarvelTodoList(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemAppMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemAppMutation($id: ID!) {
    deleteTarvelApp(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemDatatableMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemDatatableMutation($id: ID!) {
    deleteTarvelDatatable(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemPlanMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemPlanMutation($id: ID!) {
    deleteTarvelPlan(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;

export const tarvelSlugMutationOperationsDeleteItemDocumentMutation = graphql`
  mutation tarvelSlugMutationOperationsDeleteItemDocumentMutation($id: ID!) {
    deleteTarvelDocument(id: $id) {
      id
      kind
    }
  }
` as ConcreteRequest;
