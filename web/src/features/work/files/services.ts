// The service's side of a tarvel's files, behind one interface that tests
// replace.
import type { Environment } from 'relay-runtime';
import { commitMutationAsync, fetchQueryAsync } from '@data/transport/index.ts';
import { tarvelFilesDocuments as docs, type TarvelFilesTypes as T } from '@features/common/upload/index.ts';
import type { FileLink } from './file-facts.ts';

export interface FilesPage {
  links: FileLink[];
  hasMore: boolean;
  cursor: string | null;
}

export interface TarvelFilesServices {
  list(tarvelId: string, first: number, after: string | null): Promise<FilesPage>;
  file(tarvelId: string, fileId: string): Promise<FileLink | null>;
  rename(tarvelId: string, fileId: string, displayName: string): Promise<void>;
  unlink(tarvelId: string, fileId: string): Promise<void>;
  remove(fileId: string): Promise<void>;
  addTag(tarvelId: string, fileId: string, tag: string): Promise<readonly string[]>;
  removeTag(tarvelId: string, fileId: string, tag: string): Promise<readonly string[]>;
}

export function relayFilesServices(environment: Environment): TarvelFilesServices {
  return {
    async list(tarvelId, first, after) {
      const answer = await fetchQueryAsync<T['list']>(environment, docs.tarvelFilesOperationsQuery, { tarvelId, first, after });
      const page = answer.tarvelFiles;
      return { links: page.links as unknown as FileLink[], hasMore: page.hasMore, cursor: page.cursor ?? null };
    },
    async file(tarvelId, fileId) {
      const answer = await fetchQueryAsync<T['file']>(environment, docs.tarvelFilesOperationsFileQuery, { tarvelId, fileId });
      return (answer.tarvelFile as unknown as FileLink | null) ?? null;
    },
    async rename(tarvelId, fileId, displayName) {
      await commitMutationAsync<T['rename']>(environment, docs.tarvelFilesOperationsRenameMutation, { tarvelId, fileId, displayName });
    },
    async unlink(tarvelId, fileId) {
      await commitMutationAsync<T['unlink']>(environment, docs.tarvelFilesOperationsUnlinkMutation, { tarvelId, fileId });
    },
    async remove(fileId) {
      await commitMutationAsync<T['remove']>(environment, docs.tarvelFilesOperationsDeleteMutation, { fileId });
    },
    async addTag(tarvelId, fileId, tag) {
      return (await commitMutationAsync<T['addTag']>(environment, docs.tarvelFilesOperationsAddTagMutation, { tarvelId, fileId, tag })).addTarvelFileTag.tags ?? [];
    },
    async removeTag(tarvelId, fileId, tag) {
      return (await commitMutationAsync<T['removeTag']>(environment, docs.tarvelFilesOperationsRemoveTagMutation, { tarvelId, fileId, tag })).removeTarvelFileTag.tags ?? [];
    },
  };
}
