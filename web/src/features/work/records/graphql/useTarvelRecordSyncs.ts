// The syncs that keep a record type, and pausing or resuming one.
import { graphql } from 'relay-runtime';

export const useTarvelRecordSyncsQuery = graphql`
  query useTarvelRecordSyncsQuery($recordTypeId: ID!) {
    tarvelRecordSyncs(recordTypeId: $recordTypeId) {
      id
      recordTypeId
      adapterName
      operationName
      status
      lastSyncedAt
      lastError
    }
  }
`;

export const useTarvelRecordSyncsPauseMutation = graphql`
  mutation useTarvelRecordSyncsPauseMutation($id: ID!) {
    pauseTarvelRecordSync(id: $id) {
      id
      status
      lastSyncedAt
      lastError
    }
  }
`;

export const useTarvelRecordSyncsResumeMutation = graphql`
  mutation useTarvelRecordSyncsResumeMutation($id: ID!) {
    resumeTarvelRecordSync(id: $id) {
      id
      status
      lastSyncedAt
      lastError
    }
  }
`;
