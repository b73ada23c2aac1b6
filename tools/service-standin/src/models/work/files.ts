// The files of a tarvel as the service keeps them: links of stored files into
// tarvels (a page at a time, newest first), renaming, removing a link,
// deleting a file everywhere, tags, and the bytes of each file behind the
// bearer token. Seeded contents are made here (a PNG, a one-page PDF, long
// texts), so the seed stays small; uploaded files bring their own bytes.
import { deflateSync } from 'node:zlib';
import { GraphQLError } from 'graphql';
import type { FixtureProblem, ModelControlAnswer, RecordChecker, StandinModel } from '../../contract.ts';
import { bearerOf } from '../../contract.ts';
import { isRecord } from '../../records.ts';

type Json = Record<string, unknown>;

export interface FileLinkRecord {
  fileId: string;
  tarvelId: string;
  displayName: string | null;
  sourceKind: string;
  createdAt: string;
  viewerCanManage: boolean;
  viewerCanDelete: boolean;
  tags: string[];
  file: { filename: string; contentType: string; sizeBytes: number; purpose: string | null; status: string; extractionStatus: string | null };
  source: { objectId: string | null; kind: string; label: string | null; available: boolean } | null;
  uploader: { id: string; displayName: string } | null;
}

// How a seeded file's bytes are made: given as text or base64, or made here.
export interface FileContentSeed {
  fileId: string;
  text?: string;
  base64?: string;
  // A one-page PDF that shows this text.
  pdfText?: string;
  // A PNG of one colour with a darker band across its middle.
  png?: { width: number; height: number; rgb: [number, number, number] };
  // Numbered lines of this text, cut at exactly `bytes` bytes.
  lines?: { text: string; bytes: number };
}

export interface FilesSeed {
  tarvels?: { tarvelId: string; links: FileLinkRecord[] }[];
  contents?: FileContentSeed[];
}

// What an upload leaves: the link the type homes made and the bytes it took.
export interface UploadedLink {
  fileId: string;
  tarvelId: string;
  displayName: string | null;
  createdAt: string;
  file: { filename: string; contentType: string; sizeBytes: number; status: string };
}

const problem = (path: string, expected: string): FixtureProblem => ({ path, expected, message: `${path}: expected ${expected}` });

// A seed's `files` section: links of the schema's type by tarvel, and for
// each content a file id and one way to make its bytes.
export function filesSeedProblems(checker: RecordChecker, section: unknown): FixtureProblem[] {
  if (section === undefined) return [];
  if (!isRecord(section)) return [problem('files', 'an object with tarvels and contents')];
  const problems: FixtureProblem[] = [];
  const tarvels = section.tarvels ?? [];
  if (!Array.isArray(tarvels)) return [problem('files.tarvels', 'a list')];
  tarvels.forEach((entry, i) => {
    const at = `files.tarvels[${i}]`;
    if (!isRecord(entry) || typeof entry.tarvelId !== 'string' || !Array.isArray(entry.links)) return void problems.push(problem(at, 'an object with a tarvelId and links'));
    entry.links.forEach((link, j) => {
      problems.push(...checker.checkRecord('TarvelFileLink', link, `${at}.links[${j}]`));
      if (isRecord(link) && link.tarvelId !== entry.tarvelId) problems.push(problem(`${at}.links[${j}].tarvelId`, JSON.stringify(entry.tarvelId)));
    });
  });
  const contents = section.contents ?? [];
  if (!Array.isArray(contents)) return [...problems, problem('files.contents', 'a list')];
  contents.forEach((content, i) => {
    const ways = isRecord(content) ? ['text', 'base64', 'pdfText', 'png', 'lines'].filter((k) => content[k] !== undefined) : [];
    if (!isRecord(content) || typeof content.fileId !== 'string' || ways.length !== 1) problems.push(problem(`files.contents[${i}]`, 'a fileId and one of text, base64, pdfText, png, lines'));
  });
  return problems;
}

export const FILE_CONTENT_PATH = /^\/api\/files\/([^/]+)\/content$/;

const OPERATIONS = new Set([
  'tarvelFilesOperationsQuery',
  'tarvelFilesOperationsFileQuery',
  'tarvelFilesOperationsRenameMutation',
  'tarvelFilesOperationsUnlinkMutation',
  'tarvelFilesOperationsDeleteMutation',
  'tarvelFilesOperationsAddTagMutation',
  'tarvelFilesOperationsRemoveTagMutation',
]);

const refusal = (message: string, code: string) => new GraphQLError(message, { extensions: { code } });

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes: Buffer): number {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff]! ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function pngChunk(type: string, data: Buffer): Buffer {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

export function solidPng(width: number, height: number, [r, g, b]: [number, number, number]): Buffer {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bit depth
  header[9] = 2; // truecolour
  const rows: Buffer[] = [];
  for (let y = 0; y < height; y++) {
    const band = y >= height / 3 && y < (2 * height) / 3;
    const row = Buffer.alloc(1 + width * 3);
    for (let x = 0; x < width; x++) {
      row[1 + x * 3] = band ? r >> 1 : r;
      row[2 + x * 3] = band ? g >> 1 : g;
      row[3 + x * 3] = band ? b >> 1 : b;
    }
    rows.push(row);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    pngChunk('IHDR', header),
    pngChunk('IDAT', deflateSync(Buffer.concat(rows))),
    pngChunk('IEND', Buffer.alloc(0)),
  ]);
}

// A valid one-page PDF (US Letter) with `text` in Helvetica and a filled
// band, its cross-reference table counted from the bytes written.
export function onePagePdf(text: string): Buffer {
  const escaped = text.replace(/[\\()]/g, (c) => '\\' + c).replace(/[^\x20-\x7e]/g, '?');
  const stream = `0.2 0.4 0.8 rg 72 600 468 60 re f BT /F1 28 Tf 0 0 0 rg 72 700 Td (${escaped}) Tj ET`;
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>',
    `<< /Length ${Buffer.byteLength(stream, 'latin1')} >>\nstream\n${stream}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let out = '%PDF-1.4\n';
  const offsets: number[] = [];
  objects.forEach((body, i) => {
    offsets.push(Buffer.byteLength(out, 'latin1'));
    out += `${i + 1} 0 obj\n${body}\nendobj\n`;
  });
  const xref = Buffer.byteLength(out, 'latin1');
  out += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) out += String(offset).padStart(10, '0') + ' 00000 n \n';
  out += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(out, 'latin1');
}

export function numberedLines(text: string, bytes: number): Buffer {
  const parts: string[] = [];
  let size = 0;
  for (let n = 1; size < bytes; n++) {
    const line = `${String(n).padStart(6, '0')} ${text}\n`;
    parts.push(line);
    size += Buffer.byteLength(line);
  }
  return Buffer.from(parts.join('')).subarray(0, bytes);
}

function contentOf(seed: FileContentSeed): Buffer | string {
  if (typeof seed.text === 'string') return Buffer.from(seed.text);
  if (typeof seed.base64 === 'string') return Buffer.from(seed.base64, 'base64');
  if (typeof seed.pdfText === 'string') return onePagePdf(seed.pdfText);
  if (seed.png) return solidPng(seed.png.width, seed.png.height, seed.png.rgb);
  if (seed.lines) return numberedLines(seed.lines.text, seed.lines.bytes);
  return 'files.contents: ' + seed.fileId + ' says nothing of its bytes';
}

export class FilesModel implements StandinModel {
  private links: FileLinkRecord[] = [];
  private contents = new Map<string, Buffer>();
  private seededLinks: FileLinkRecord[] = [];
  private seededContents = new Map<string, Buffer>();

  constructor(
    // Whether a request's bearer token may read file bytes.
    private readonly bearerOk: (bearer: string | undefined) => boolean,
    // The bytes an upload put, by file id.
    private readonly uploadedBytes: (fileId: string) => Buffer | undefined = () => undefined,
    private readonly viewer: () => Json = () => ({ id: 'user_standin', displayName: 'Stand-in user' }),
  ) {}

  reset(): void {
    this.links = this.seededLinks.map((l) => structuredClone(l));
    this.contents = new Map(this.seededContents);
  }

  // A seed file's `files` section; answers its problems.
  seed(section: FilesSeed | undefined): string[] {
    if (section === undefined) return [];
    const tarvels: unknown = isRecord(section) ? (section.tarvels ?? []) : null;
    const contents: unknown = isRecord(section) ? (section.contents ?? []) : null;
    if (!Array.isArray(tarvels) || !Array.isArray(contents)) return ['files: expected an object with lists of tarvels and contents'];
    const problems: string[] = [];
    for (const entry of tarvels as NonNullable<FilesSeed['tarvels']>) {
      for (const link of entry.links) this.seededLinks.push({ ...structuredClone(link), tarvelId: entry.tarvelId });
    }
    for (const content of contents as FileContentSeed[]) {
      const bytes = contentOf(content);
      if (typeof bytes === 'string') problems.push(bytes);
      else this.seededContents.set(content.fileId, bytes);
    }
    this.reset();
    return problems;
  }

  // A file an upload linked into a tarvel: the viewer uploaded it.
  addUpload(upload: UploadedLink): void {
    const viewer = this.viewer();
    const link: FileLinkRecord = {
      fileId: upload.fileId,
      tarvelId: upload.tarvelId,
      displayName: upload.displayName,
      sourceKind: 'direct',
      createdAt: upload.createdAt,
      viewerCanManage: true,
      viewerCanDelete: true,
      tags: [],
      file: { ...upload.file, purpose: 'attachment', extractionStatus: null },
      source: null,
      uploader: { id: String(viewer.id), displayName: String(viewer.displayName ?? viewer.id) },
    };
    this.links = this.links.filter((l) => !(l.fileId === link.fileId && l.tarvelId === link.tarvelId));
    this.links.push(link);
  }

  private ofTarvel(tarvelId: string): FileLinkRecord[] {
    return this.links.filter((l) => l.tarvelId === tarvelId).sort((a, b) => (a.createdAt < b.createdAt ? 1 : a.createdAt > b.createdAt ? -1 : 0));
  }

  private link(tarvelId: string, fileId: string): FileLinkRecord {
    const found = this.links.find((l) => l.tarvelId === tarvelId && l.fileId === fileId);
    if (!found) throw refusal('This file is no longer available.', 'NOT_FOUND');
    return found;
  }

  rootFor(operationName: string | undefined): Record<string, unknown> | undefined {
    if (operationName === undefined || !OPERATIONS.has(operationName)) return undefined;
    return {
      tarvelFiles: ({ tarvelId, first, after }: { tarvelId: string; first: number; after?: string | null }) => {
        const all = this.ofTarvel(tarvelId);
        const start = after ? Number.parseInt(after, 10) : 0;
        if (!Number.isInteger(start) || start < 0) throw refusal('The cursor is not one of ours', 'BAD_CURSOR');
        const links = all.slice(start, start + first);
        const end = start + links.length;
        return { links, hasMore: end < all.length, cursor: end < all.length ? String(end) : null };
      },
      tarvelFile: ({ tarvelId, fileId }: { tarvelId: string; fileId: string }) => this.links.find((l) => l.tarvelId === tarvelId && l.fileId === fileId) ?? null,
      renameTarvelFile: ({ tarvelId, fileId, displayName }: { tarvelId: string; fileId: string; displayName: string }) => {
        const link = this.link(tarvelId, fileId);
        if (!link.viewerCanManage) throw refusal('You can’t rename this file.', 'FORBIDDEN');
        const name = displayName.trim();
        if (name === '') throw refusal('A file needs a name.', 'INVALID_NAME');
        link.displayName = name;
        return link;
      },
      unlinkTarvelFile: ({ tarvelId, fileId }: { tarvelId: string; fileId: string }) => {
        const link = this.link(tarvelId, fileId);
        if (!link.viewerCanManage) throw refusal('You can’t remove this file.', 'FORBIDDEN');
        this.links = this.links.filter((l) => l !== link);
        return { fileId, tarvelId };
      },
      deleteTarvelFile: ({ fileId }: { fileId: string }) => {
        const links = this.links.filter((l) => l.fileId === fileId);
        if (links.length === 0) throw refusal('This file is no longer available.', 'NOT_FOUND');
        if (links.some((l) => !l.viewerCanDelete)) throw refusal('You can’t delete this file.', 'FORBIDDEN');
        this.links = this.links.filter((l) => l.fileId !== fileId);
        this.contents.delete(fileId);
        return { fileId, tarvelId: null };
      },
      addTarvelFileTag: ({ tarvelId, fileId, tag }: { tarvelId: string; fileId: string; tag: string }) => {
        const link = this.link(tarvelId, fileId);
        const name = tag.trim();
        if (name === '') throw refusal('A tag needs a name.', 'INVALID_TAG');
        if (!link.tags.some((t) => t.toLowerCase() === name.toLowerCase())) link.tags = [...link.tags, name];
        return link;
      },
      removeTarvelFileTag: ({ tarvelId, fileId, tag }: { tarvelId: string; fileId: string; tag: string }) => {
        const link = this.link(tarvelId, fileId);
        link.tags = link.tags.filter((t) => t !== tag);
        return link;
      },
    };
  }

  // GET /api/files/<id>/content: the bytes with the stored type, for a
  // bearer the service takes.
  file(method: string, path: string, headers: Record<string, string | string[] | undefined> = {}): { contentType: string; body: string | Buffer; status?: number } | undefined {
    const match = FILE_CONTENT_PATH.exec(path);
    if (!match || method !== 'GET') return undefined;
    const fileId = decodeURIComponent(match[1]!);
    const bearer = bearerOf(headers.authorization);
    if (!bearer || !this.bearerOk(bearer)) return { status: 401, contentType: 'application/json', body: JSON.stringify({ error: 'unauthenticated' }) };
    const link = this.links.find((l) => l.fileId === fileId);
    const bytes = this.contents.get(fileId) ?? this.uploadedBytes(fileId);
    if (!link || !bytes) return { status: 404, contentType: 'application/json', body: JSON.stringify({ error: 'not found' }) };
    return { contentType: link.file.contentType, body: bytes };
  }

  control(key: string, body: Json): ModelControlAnswer | undefined {
    switch (key) {
      case 'POST files/seed': {
        this.seededLinks = [];
        this.seededContents = new Map();
        const problems = this.seed(body as FilesSeed);
        return problems.length > 0 ? { ok: false, error: problems.join('; ') } : { ok: true, value: this.links.length };
      }
      case 'GET files/links':
        return { ok: true, value: this.links };
      default:
        return undefined;
    }
  }
}
