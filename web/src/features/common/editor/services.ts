// What the editor asks of the service: a tarvel's images and uploads into
// the tarvel. Tests hand in their own.
import { createContext, useContext, useMemo } from 'react';
import { ReactRelayContext } from 'react-relay';
import type { Environment } from 'relay-runtime';
import { relayFilesServices } from '@features/work/files/index.ts';
import { announceTarvelUpload, relayUploadServices, uploadToTarvel } from '@features/common/upload/index.ts';
import { IMAGE_TYPES } from './link-rules.ts';

export interface TarvelImage {
  fileId: string;
  name: string;
}

export interface EditorServices {
  tarvelImages(tarvelId: string): Promise<TarvelImage[]>;
  // Answers the new file's id.
  uploadImage(tarvelId: string, file: File): Promise<string>;
}

export const EditorServicesContext = createContext<EditorServices | null>(null);

const IMAGE_LIST_SIZE = 100;

export function useEditorServices(): EditorServices | null {
  const given = useContext(EditorServicesContext);
  const relay = useContext(ReactRelayContext);
  const environment = (relay?.environment as Environment | undefined) ?? null;
  return useMemo<EditorServices | null>(() => {
    if (given) return given;
    if (!environment) return null;
    const files = relayFilesServices(environment);
    const uploads = relayUploadServices(environment);
    return {
      async tarvelImages(tarvelId) {
        const page = await files.list(tarvelId, IMAGE_LIST_SIZE, null);
        return page.links
          .filter((link) => (IMAGE_TYPES as readonly string[]).includes(link.file.contentType.toLowerCase()))
          .map((link) => ({ fileId: link.fileId, name: link.displayName?.trim() || link.file.filename }));
      },
      async uploadImage(tarvelId, file) {
        const fileId = await uploadToTarvel({ file, tarvelId, displayName: file.name }, uploads);
        announceTarvelUpload(tarvelId, fileId);
        return fileId;
      },
    };
  }, [given, environment]);
}
