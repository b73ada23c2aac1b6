// Making a new artifact: one document per kind the service creates at once.
import { graphql } from 'relay-runtime';

export const newArtifactGraphqlCreateDocumentMutation = graphql`
  mutation newArtifactGraphqlCreateDocumentMutation($input: CreateDocumentInput!) {
    createDocument(input: $input) {
      id
      tarvelId
      tarvelName
    }
  }
`;

export const newArtifactGraphqlCreatePlanMutation = graphql`
  mutation newArtifactGraphqlCreatePlanMutation($input: CreatePlanInput!) {
    createPlan(input: $input) {
      id
      tarvelId
      tarvelName
    }
  }
`;

export const newArtifactGraphqlCreateSkillMutation = graphql`
  mutation newArtifactGraphqlCreateSkillMutation($input: CreateSkillDraftInput!) {
    createSkillDraft(input: $input) {
      id
      tarvelId
      tarvelName
      canonicalPath
    }
  }
`;

export const newArtifactGraphqlCreateDatatableMutation = graphql`
  mutation newArtifactGraphqlCreateDatatableMutation($input: CreateDatatableInput!) {
    createDatatable(input: $input) {
      id
      tarvelId
      tarvelName
    }
  }
`;

export const newArtifactGraphqlCreateTodoListMutation = graphql`
  mutation newArtifactGraphqlCreateTodoListMutation($input: CreateTodoListInput!) {
    createTodoList(input: $input) {
      id
      tarvelId
      tarvelName
    }
  }
`;

export const newArtifactGraphqlCreateWebSearchMutation = graphql`
  mutation newArtifactGraphqlCreateWebSearchMutation($input: CreateWebSearchInput!) {
    createWebSearch(input: $input) {
      id
      tarvelId
      tarvelName
    }
  }
`;
