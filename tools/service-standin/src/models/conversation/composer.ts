// The composer's operations as the service would answer them when no fixture
// is seeded: empty suggestion data, upload sessions whose PUT this stand-in
// takes itself (answering scripted statuses and logging the headers it got),
// and confirmations of files that were put.
import type { IncomingMessage } from 'node:http';
import type { ModelControlAnswer, StandinModel } from '../../contract.ts';

export const UPLOAD_PATH = '/uploads/';

const OPERATIONS = new Set(['useFetchAutocompleteDataQuery', 'useFileUploadCallbacksCreateSessionMutation', 'useFileUploadCallbacksConfirmMutation']);

const EMPTY_AUTOCOMPLETE = {
  reactionTypes: [],
  users: [],
  participants: [],
  documents: [],
  datatables: [],
  calendarEvents: [],
  tarvels: [],
  artifacts: [],
  canonicalActors: [],
  actorGroups: [],
};

export interface LoggedUpload {
  fileId: string;
  method: string;
  headers: Record<string, string>;
  bytes: number;
  status: number;
}

interface Session {
  filename: string;
  contentType: string;
  sizeBytes: number;
  uploaded: boolean;
}

export class ComposerModel implements StandinModel {
  private sessions = new Map<string, Session>();
  private statuses: number[] = [];
  private uploads: LoggedUpload[] = [];
  private nextId = 1;

  // The origin uploads are put to: this stand-in's own.
  constructor(private origin: () => string) {}

  reset(): void {
    this.sessions.clear();
    this.statuses = [];
    this.uploads = [];
    this.nextId = 1;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      fetchAutocompleteData: () => EMPTY_AUTOCOMPLETE,
      createFileUploadSession: ({ input }: { input: { filename: string; contentType: string; sizeBytes: number } }) => {
        const fileId = 'file_' + this.nextId++;
        this.sessions.set(fileId, { ...input, uploaded: false });
        return { fileId, uploadUrl: this.origin() + UPLOAD_PATH + fileId, uploadHeaders: { 'x-upload-session': fileId } };
      },
      confirmFileUpload: ({ fileId }: { fileId: string }) => {
        const session = this.sessions.get(fileId);
        if (!session) throw new Error('Unknown upload ' + fileId);
        if (!session.uploaded) throw new Error('The file was not uploaded');
        return { fileId, status: 'ready' };
      },
    };
  }

  // A PUT to an upload URL: the next scripted status, else 200 for a known
  // session and 404 for any other.
  async upload(req: IncomingMessage, path: string): Promise<number> {
    const fileId = decodeURIComponent(path.slice(UPLOAD_PATH.length));
    let bytes = 0;
    for await (const chunk of req) bytes += (chunk as Buffer).length;
    const session = this.sessions.get(fileId);
    const scripted = this.statuses.shift();
    const status = req.method !== 'PUT' ? 405 : (scripted ?? (session ? 200 : 404));
    if (session && status >= 200 && status < 300) session.uploaded = true;
    const headers: Record<string, string> = {};
    for (const [k, v] of Object.entries(req.headers)) if (v !== undefined) headers[k] = Array.isArray(v) ? v.join(', ') : v;
    this.uploads.push({ fileId, method: req.method ?? '', headers, bytes, status });
    return status;
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST composer/upload-statuses': {
        const statuses = body.statuses;
        if (!Array.isArray(statuses) || !statuses.every((s) => Number.isInteger(s) && s >= 100 && s <= 599)) {
          return { ok: false, error: 'statuses must be a list of HTTP statuses' };
        }
        this.statuses.push(...(statuses as number[]));
        return { ok: true, value: this.statuses.length };
      }
      case 'GET composer/uploads':
        return { ok: true, value: this.uploads };
      default:
        return undefined;
    }
  }
}
