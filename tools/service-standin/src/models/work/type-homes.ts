// Files uploaded into a tarvel, as the service would take them: an upload
// session, a PUT this stand-in takes itself (keeping every byte, so a test
// can hold the file to what was chosen), and the link of the file into the
// tarvel. A scripted session can answer that the bytes are there already.
import { createHash } from 'node:crypto';
import type { IncomingMessage } from 'node:http';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { isRecord } from '../../records.ts';

export const TARVEL_UPLOAD_PATH = '/tarvel-uploads/';

// The Library's deletes, by operation: the field each answers and the kind it deletes.
const DELETES: Readonly<Record<string, [field: string, kind: string]>> = {
  tarvelTypeHomeOperationsDeleteDocumentMutation: ['deleteTarvelDocument', 'document'],
  tarvelTypeHomeOperationsDeleteDatatableMutation: ['deleteTarvelDatatable', 'datatable'],
  tarvelTypeHomeOperationsDeleteWebSearchMutation: ['deleteTarvelWebSearch', 'web_search'],
  tarvelTypeHomeOperationsDeleteCalendarEventMutation: ['deleteTarvelCalendarEvent', 'calendar_event'],
  tarvelTypeHomeOperationsDeleteFileMutation: ['deleteTarvelFile', 'file'],
};

const OPERATIONS = new Set(['tarvelFilesOperationsCreateUploadSessionMutation', 'tarvelFilesOperationsConfirmToTarvelMutation', 'tarvelTypeHomeOperationsQuery', ...Object.keys(DELETES)]);

// An artifact as the Library lists it.
export interface LibraryArtifactRecord {
  id: string;
  type: string;
  title: string;
  slug?: string | null;
  updatedAt: string;
  ownerName?: string | null;
  activityCount: number;
  details?: string | null;
  tags?: string[] | null;
}

export interface TypeHomesSeed {
  tarvels: { tarvelId: string; artifacts: LibraryArtifactRecord[] }[];
}

interface Session {
  filename: string;
  contentType: string;
  sizeBytes: number;
  ready: boolean;
}

export interface TarvelFilePut {
  fileId: string;
  contentType: string;
  size: number;
  sha256: string;
  base64: string;
  status: number;
}

export interface TarvelFileLinkRecord {
  fileId: string;
  tarvelId: string;
  displayName: string | null;
  sourceKind: 'direct';
  createdAt: string;
  file: { filename: string; contentType: string; sizeBytes: number; status: string };
}

export class TypeHomesModel implements StandinModel {
  private sessions = new Map<string, Session>();
  private puts: TarvelFilePut[] = [];
  private links: TarvelFileLinkRecord[] = [];
  private readyNext = 0;
  private nextId = 1;
  private artifacts = new Map<string, LibraryArtifactRecord[]>();
  private seeded = new Map<string, LibraryArtifactRecord[]>();

  // `linked` hears of each file linked into a tarvel (the board lists it).
  constructor(private origin: () => string, private linked: (link: TarvelFileLinkRecord) => void = () => {}) {}

  reset(): void {
    this.sessions.clear();
    this.puts = [];
    this.links = [];
    this.readyNext = 0;
    this.nextId = 1;
    this.artifacts = new Map(this.seeded);
  }

  // The Library's artifacts by tarvel; a seed file's `typeHomes` section.
  seed(section: TypeHomesSeed | undefined): string[] {
    if (section === undefined) return [];
    if (!section || !Array.isArray(section.tarvels)) return ['typeHomes: expected an object with a list of tarvels'];
    for (const entry of section.tarvels) this.seeded.set(entry.tarvelId, [...entry.artifacts]);
    this.artifacts = new Map(this.seeded);
    return [];
  }

  // The files linked into a tarvel, newest first (the board lists them).
  filesOf(tarvelId: string): TarvelFileLinkRecord[] {
    return this.links.filter((link) => link.tarvelId === tarvelId).reverse();
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    const del = DELETES[operationName];
    if (del) {
      const [field, kind] = del;
      return {
        // A file goes by its file id and answers as the file's own delete does.
        [field]: ({ id, fileId }: { id?: string; fileId?: string }) => {
          const key = kind === 'file' ? fileId : id;
          for (const [tarvelId, list] of this.artifacts) {
            const found = list.find((a) => a.id === key && a.type === kind);
            if (!found) continue;
            this.artifacts.set(tarvelId, list.filter((a) => a !== found));
            return kind === 'file' ? { fileId: key, tarvelId } : { id: key, kind };
          }
          throw new Error('No ' + kind + ' ' + key);
        },
      };
    }
    return {
      tarvelTypeHome: ({ tarvelId, itemType }: { tarvelId: string; itemType: string }) => ({
        tarvelId,
        itemType,
        artifacts: (this.artifacts.get(tarvelId) ?? []).filter((a) => itemType === 'artifact' || a.type === itemType),
      }),
      createFileUploadSession: ({ input }: { input: { filename: string; contentType: string; sizeBytes: number; purpose?: string | null } }) => {
        if (input.sizeBytes <= 0) throw new Error('The file is empty');
        const fileId = 'file_upload_' + this.nextId++;
        const alreadyReady = this.readyNext > 0;
        if (alreadyReady) this.readyNext--;
        this.sessions.set(fileId, { filename: input.filename, contentType: input.contentType, sizeBytes: input.sizeBytes, ready: alreadyReady });
        return { fileId, uploadUrl: this.origin() + TARVEL_UPLOAD_PATH + encodeURIComponent(fileId), uploadHeaders: { 'x-upload-session': fileId }, alreadyReady };
      },
      confirmFileUploadToTarvel: ({ input }: { input: { fileId: string; tarvelId: string; displayName?: string | null } }) => {
        const session = this.sessions.get(input.fileId);
        if (!session) throw new Error('Unknown upload ' + input.fileId);
        if (!session.ready) throw new Error('The file was not uploaded');
        const name = (input.displayName ?? '').trim();
        const link: TarvelFileLinkRecord = {
          fileId: input.fileId,
          tarvelId: input.tarvelId,
          displayName: name === '' ? null : name,
          sourceKind: 'direct',
          createdAt: new Date().toISOString(),
          file: { filename: session.filename, contentType: session.contentType, sizeBytes: session.sizeBytes, status: 'ready' },
        };
        this.links = this.links.filter((l) => !(l.fileId === link.fileId && l.tarvelId === link.tarvelId));
        this.links.push(link);
        this.linked(link);
        return link;
      },
    };
  }

  // The bytes of the last good PUT of a file (its content once linked).
  uploadedBytes(fileId: string): Buffer | undefined {
    const put = [...this.puts].reverse().find((p) => p.fileId === fileId && p.status === 200);
    return put ? Buffer.from(put.base64, 'base64') : undefined;
  }

  // A PUT to an upload URL: 200 when its bytes are the session's size, 400
  // when they are not, 404 for an unknown session.
  async upload(req: IncomingMessage, path: string): Promise<number> {
    const fileId = decodeURIComponent(path.slice(TARVEL_UPLOAD_PATH.length));
    const chunks: Buffer[] = [];
    for await (const chunk of req) chunks.push(chunk as Buffer);
    const body = Buffer.concat(chunks);
    const session = this.sessions.get(fileId);
    const status = req.method !== 'PUT' ? 405 : !session ? 404 : body.length !== session.sizeBytes ? 400 : 200;
    if (session && status === 200) session.ready = true;
    const contentType = typeof req.headers['content-type'] === 'string' ? req.headers['content-type'] : '';
    this.puts.push({ fileId, contentType, size: body.length, sha256: createHash('sha256').update(body).digest('hex'), base64: body.toString('base64'), status });
    return status;
  }

  control(key: string, body: Record<string, unknown>): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST type-homes/already-ready': {
        const count = body.count ?? 1;
        if (!Number.isInteger(count) || (count as number) < 0) return { ok: false, error: 'count must be a whole number' };
        this.readyNext = count as number;
        return { ok: true, value: this.readyNext };
      }
      case 'GET type-homes/puts':
        return { ok: true, value: this.puts };
      case 'POST type-homes/seed': {
        const problems = this.seed(body as unknown as TypeHomesSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.artifacts.size };
      }
      case 'GET type-homes/files':
        return { ok: true, value: this.links };
      default:
        return undefined;
    }
  }
}

// The type homes section: the Library's artifacts of the schema's type, by tarvel.
export function typeHomesSeedProblems(checker: RecordChecker, section: unknown, problems: string[]): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section) || !Array.isArray(section.tarvels)) {
    problems.push('typeHomes: expected an object with a list of tarvels');
    return [];
  }
  return section.tarvels.flatMap((entry, i) => {
    if (!isRecord(entry) || typeof entry.tarvelId !== 'string' || !Array.isArray(entry.artifacts)) {
      return [{ path: `typeHomes.tarvels[${i}]`, expected: 'an object with a tarvelId and artifacts', message: `typeHomes.tarvels[${i}]: expected an object with a tarvelId and artifacts` }];
    }
    return entry.artifacts.flatMap((artifact, j) => checker.checkRecord('TarvelLibraryArtifact', artifact, `typeHomes.tarvels[${i}].artifacts[${j}]`));
  });
}
