// The shapes of the creation documents, held by the documents table beside
// the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as created from './newArtifactGraphql.ts';
import * as shell from './artifactShellCreation.ts';

const node = (n: unknown) => n as ConcreteRequest;
const NEW = '{ id tarvelId tarvelName }';

export const NEW_ARTIFACT_DOCUMENTS: [ConcreteRequest, string][] = [
  [node(created.newArtifactGraphqlCreateDocumentMutation), `($input: CreateDocumentInput!) createDocument(input) ${NEW}`],
  [node(created.newArtifactGraphqlCreatePlanMutation), `($input: CreatePlanInput!) createPlan(input) ${NEW}`],
  [node(created.newArtifactGraphqlCreateSkillMutation), `($input: CreateSkillDraftInput!) createSkillDraft(input) { id tarvelId tarvelName canonicalPath }`],
  [node(created.newArtifactGraphqlCreateDatatableMutation), `($input: CreateDatatableInput!) createDatatable(input) ${NEW}`],
  [node(created.newArtifactGraphqlCreateTodoListMutation), `($input: CreateTodoListInput!) createTodoList(input) ${NEW}`],
  [node(created.newArtifactGraphqlCreateWebSearchMutation), `($input: CreateWebSearchInput!) createWebSearch(input) ${NEW}`],
  [node(shell.artifactShellCreationCreateMutation), `($input: CreateArtifactShellInput!) createArtifactShell(input) { artifactId kind tarvel { id name } }`],
];
