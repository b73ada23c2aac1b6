// The shapes of the agent guidance documents, held by the documents table
// beside the others.
import type { ConcreteRequest } from 'relay-runtime';
import * as skill from './useSkill.ts';
import * as memory from './useViewerAgentMemory.ts';
import * as cli from './useViewerCliHealth.ts';

const node = (n: unknown) => n as ConcreteRequest;
const PROBLEM = 'id code tool title detail command autoRepair repairError';
const GRADE =
  'skillId skillTitle skillVersionId version draft publishedVersionId score writtenScore confidence health needsImprovement runCount excludedRuns ' +
  'axes { axis kind score } weakestAxes writtenCouldBeClearer runs { id workstreamId trigger outcome excluded problem score ranAt tools }';

export const AGENT_GUIDANCE_DOCUMENTS: [ConcreteRequest, string][] = [
  [
    node(cli.useViewerCliHealthQuery),
    '($tarvelId: ID) viewerCliHealth(tarvelId) { askNewProjects installations { id displayName platform lastSeenAt cliVersion deviceKey delegationService { installationKey live } delegationAdapters ' +
      `linkedFolders { folderKey name tarvelId tools statusIssue lastSessionAt issues { ${PROBLEM} } } problems { ${PROBLEM} } outdatedSkills } ` +
      'directApps { id client connected lastUsedAt tarvelId tarvelName personal } projects { id name computerName answer tarvelId } }',
  ],
  [node(cli.useViewerCliHealthTarvelsQuery), 'viewerCliHealthTarvels { id name }'],
  [node(cli.useViewerCliHealthForgetMutation), '($installationId: ID!) forgetViewerCliInstallation(installationId)'],
  [node(cli.useViewerCliHealthSetAskNewProjectsMutation), '($enabled: Boolean!) setViewerCliAskNewProjects(enabled)'],
  [node(cli.useViewerCliHealthSetFolderAnswerMutation), '($projectId: ID!, $answer: String!, $tarvelId: ID) setViewerCliFolderAnswer(projectId, answer, tarvelId) { id answer tarvelId }'],
  [
    node(memory.useViewerAgentMemoryQuery),
    'viewerAgentMemory { id installationKey tool deviceName scope tarvelId folderKey storeKey pathLabel fileCount missingFileCount lastBackupAt status skippedFiles { relativePath reason } }',
  ],
  [node(memory.useViewerAgentMemoryStoreFilesQuery), '($storeId: ID!) viewerAgentMemoryStoreFiles(storeId) { relativePath size binary masked }'],
  [
    node(memory.useViewerAgentMemoryFileVersionsQuery),
    '($storeId: ID!, $relativePath: String!, $first: Int!) viewerAgentMemoryFileVersions(storeId, relativePath, first) { totalCount versions { id createdAt size } }',
  ],
  [node(memory.useViewerAgentMemoryVersionContentQuery), '($versionId: ID!) viewerAgentMemoryVersionContent(versionId) { id binary size masked text }'],
  [node(skill.useSkillGradeQuery), `($skillId: ID!) skillGrade(skillId) { ${GRADE} }`],
  [node(skill.useSkillDraftGradeMutation), `($skillId: ID!, $replay: Boolean!) gradeSkillDraft(skillId, replay) { ${GRADE} }`],
];
