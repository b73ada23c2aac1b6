// Backups of the AI tools' memory stores: the stores, one store's files, a
// file's versions and one version's content.
import { graphql } from 'relay-runtime';

export const useViewerAgentMemoryQuery = graphql`
  query useViewerAgentMemoryQuery {
    viewerAgentMemory {
      id
      installationKey
      tool
      deviceName
      scope
      tarvelId
      folderKey
      storeKey
      pathLabel
      fileCount
      missingFileCount
      lastBackupAt
      status
      skippedFiles {
        relativePath
        reason
      }
    }
  }
`;

export const useViewerAgentMemoryStoreFilesQuery = graphql`
  query useViewerAgentMemoryStoreFilesQuery($storeId: ID!) {
    viewerAgentMemoryStoreFiles(storeId: $storeId) {
      relativePath
      size
      binary
      masked
    }
  }
`;

export const useViewerAgentMemoryFileVersionsQuery = graphql`
  query useViewerAgentMemoryFileVersionsQuery($storeId: ID!, $relativePath: String!, $first: Int!) {
    viewerAgentMemoryFileVersions(storeId: $storeId, relativePath: $relativePath, first: $first) {
      totalCount
      versions {
        id
        createdAt
        size
      }
    }
  }
`;

export const useViewerAgentMemoryVersionContentQuery = graphql`
  query useViewerAgentMemoryVersionContentQuery($versionId: ID!) {
    viewerAgentMemoryVersionContent(versionId: $versionId) {
      id
      binary
      size
      masked
      text
    }
  }
`;
