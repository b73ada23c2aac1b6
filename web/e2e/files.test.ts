// A tarvel's files and new artifacts in chromium under the application's
// policy, on a test page of their own (e2e/files-page) against the stand-in:
// a table made once per draft, the files list with uploads and paging, and
// a file's preview by type through the protected-file loader.
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('files-page');
const pages: Page[] = [];

const TARVEL = 'tarvel_launch';
const MiB = 1024 * 1024;

const link = (fileId: string, displayName: string, contentType: string, createdAt: string, sizeBytes = 1) => ({
  fileId,
  tarvelId: TARVEL,
  displayName,
  sourceKind: 'direct',
  createdAt,
  viewerCanManage: true,
  viewerCanDelete: true,
  tags: [],
  file: { filename: displayName.toLowerCase().replace(/ /g, '-'), contentType, sizeBytes, purpose: 'attachment', status: 'ready', extractionStatus: null },
  source: null,
  uploader: { id: 'user_robin', displayName: 'Robin Vale' },
});

const MARKDOWN = '# Readme\n\n[site](https://example.com) [mail](mailto:a@example.com) [call](tel:+15550100) [brief](/ws/tarvels/launch-plan/files/file_pdf) [bad](javascript:alert(1))\n\n<img src=x onerror=alert(1)>\n';

// One second of a quiet tone as 8 kHz 8-bit mono WAV.
function wav(): Buffer {
  const samples = Buffer.alloc(8000, 0).map((_, i) => 128 + Math.round(20 * Math.sin(i / 4)));
  const header = Buffer.alloc(44);
  header.write('RIFF', 0);
  header.writeUInt32LE(36 + samples.length, 4);
  header.write('WAVEfmt ', 8);
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);
  header.writeUInt16LE(1, 22);
  header.writeUInt32LE(8000, 24);
  header.writeUInt32LE(8000, 28);
  header.writeUInt16LE(1, 32);
  header.writeUInt16LE(8, 34);
  header.write('data', 36);
  header.writeUInt32LE(samples.length, 40);
  return Buffer.concat([header, samples]);
}

const FILES = {
  tarvels: [
    {
      tarvelId: TARVEL,
      links: [
        link('file_pdf', 'Launch brief', 'application/pdf', '2026-03-08T09:00:00Z'),
        link('file_log', 'Rollout log', 'text/plain', '2026-03-07T09:00:00Z', 3 * MiB),
        link('file_svg', 'Logo', 'image/svg+xml', '2026-03-06T09:00:00Z'),
        link('file_png', 'Banner', 'image/png', '2026-03-05T09:00:00Z'),
        link('file_md', 'Readme', 'text/markdown; charset=utf-8', '2026-03-04T09:00:00Z'),
        link('file_wav', 'Standup', 'audio/wav', '2026-03-03T09:00:00Z'),
      ],
    },
  ],
  contents: [
    { fileId: 'file_pdf', pdfText: 'Launch brief: ship on March 12' },
    { fileId: 'file_log', lines: { text: 'rollout step done', bytes: 3 * MiB } },
    { fileId: 'file_svg', text: '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>' },
    { fileId: 'file_png', png: { width: 40, height: 20, rgb: [37, 99, 235] } },
    { fileId: 'file_md', text: MARKDOWN },
    { fileId: 'file_wav', base64: wav().toString('base64') },
  ],
};

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'tarvel-page/tarvels', { tarvels: [{ id: TARVEL, name: 'launch-plan', routeName: 'launch-plan' }] });
  await shared.standin.control('POST', 'files/seed', FILES);
});

afterEach(async () => {
  for (const page of pages.splice(0)) await page.close();
});

async function open(path: string, query: Record<string, string> = {}, page?: Page): Promise<Page> {
  if (!page) {
    page = await shared.testPage.browser.newPage();
    page.on('dialog', (d) => void d.dismiss());
    pages.push(page);
  }
  const search = new URLSearchParams({ api: shared.standin.graphqlUrl, ...query });
  const sep = path.includes('?') ? '&' : '?';
  await page.goto(shared.testPage.origin + path + sep + search.toString());
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

interface State {
  violations: string[];
  revoked: string[];
  created: string[];
  historyAtStart: number;
}
const state = (page: Page) => page.evaluate(() => (window as unknown as { __files: State }).__files);
const route = (page: Page) => page.locator('#route').textContent();

interface Logged {
  channel: string;
  operationName?: string;
  path?: string;
  variables?: { input?: Record<string, unknown> };
}
const logged = async () => (await shared.standin.requests()) as unknown as Logged[];

describe('a new artifact', () => {
  it('makes a table once per draft and puts its schema in place of the page', async () => {
    const address = '/ws/artifacts/new?type=datatable&draft=D&tarvelId=' + TARVEL;
    const page = await open(address);
    await expect.poll(() => route(page)).toBe('/ws/tarvels/launch-plan/artifacts/dt_new_1?tab=schema');
    expect(await page.evaluate(() => history.length)).toBe((await state(page)).historyAtStart);
    await open(address, {}, page);
    await expect.poll(() => route(page)).toBe('/ws/tarvels/launch-plan/artifacts/dt_new_1?tab=schema');
    const creates = (await logged()).filter((r) => r.operationName === 'newArtifactGraphqlCreateDatatableMutation');
    expect(creates.map((r) => [r.variables?.input?.name, r.variables?.input?.requestId])).toEqual([
      ['Untitled table', 'artifact-new-D'],
      ['Untitled table', 'artifact-new-D'],
    ]);
    expect(((await shared.standin.control('GET', 'new-artifacts/created')) as unknown[]).length).toBe(1);
  });

  it('says what it could not make and makes it on "Try again"', async () => {
    await shared.standin.control('POST', 'new-artifacts/fail', { count: 1 });
    const page = await open('/ws/artifacts/new?type=document&draft=E&tarvelId=' + TARVEL);
    await expect.poll(() => page.getByText('Couldn’t create document').isVisible()).toBe(true);
    await page.getByRole('button', { name: 'Try again' }).click();
    await expect.poll(() => route(page)).toBe('/ws/tarvels/launch-plan/artifacts/doc_new_1');
  });
});

describe('the files of a tarvel', () => {
  it('lists them newest first, pages by 50 and reads them again when the window is focused', async () => {
    const many = Array.from({ length: 51 }, (_, i) => link(`file_n${String(i).padStart(2, '0')}`, `Note ${i}`, 'text/plain', `2026-01-01T00:${String(59 - i).padStart(2, '0')}:00Z`));
    await shared.standin.control('POST', 'files/seed', { tarvels: [{ tarvelId: TARVEL, links: many }] });
    const page = await open('/ws/tarvels/launch-plan/files');
    const rows = page.locator('[data-slot="tarvel-files-table"] tbody tr');
    await expect.poll(() => rows.count()).toBe(50);
    expect(await rows.first().locator('td').allInnerTexts()).toEqual(['Note 0', 'Uploaded', 'Robin Vale', 'Jan 1, 2026']);
    await page.getByRole('button', { name: 'Load more files' }).click();
    await expect.poll(() => rows.count()).toBe(51);
    expect(await page.getByRole('button', { name: 'Load more files' }).count()).toBe(0);

    await shared.standin.control('POST', 'files/seed', { tarvels: [{ tarvelId: TARVEL, links: [link('file_new', 'Fresh', 'text/plain', '2026-02-01T00:00:00Z'), ...many] }] });
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await expect.poll(() => rows.first().locator('td').first().innerText()).toBe('Fresh');
    expect(await rows.count()).toBe(52);
  });

  it('says when there are none, and when they could not be read', async () => {
    await shared.standin.control('POST', 'files/seed', {});
    const page = await open('/ws/tarvels/launch-plan/files');
    await expect.poll(() => page.getByText('No files yet').isVisible()).toBe(true);
    await shared.standin.control('POST', 'failures', { kind: 'rate_limit', operationName: 'tarvelFilesOperationsQuery', status: 500, times: 5 });
    const failed = await open('/ws/tarvels/launch-plan/files');
    await expect.poll(() => failed.getByText('Couldn’t load files for this Tarvel.').isVisible()).toBe(true);
  });

  it('shows a PUT answered 500 in the dialog, and a good upload in the list', async () => {
    const page = await open('/ws/tarvels/launch-plan/files');
    await expect.poll(() => page.getByText('Launch brief').isVisible()).toBe(true);
    let failNext = true;
    await page.route('**/tarvel-uploads/**', async (request) => {
      const cors = { 'access-control-allow-origin': '*', 'access-control-allow-methods': 'PUT', 'access-control-allow-headers': '*' };
      if (request.request().method() === 'OPTIONS') return request.fulfill({ status: 204, headers: cors });
      if (!failNext) return request.continue();
      failNext = false;
      return request.fulfill({ status: 500, headers: cors, body: 'broken' });
    });
    await page.getByRole('button', { name: 'Upload file' }).first().click();
    const dialog = page.getByRole('dialog', { name: 'Upload a file' });
    await dialog.getByLabel('Choose a file').setInputFiles({ name: 'plan.txt', mimeType: 'text/plain', buffer: Buffer.from('the plan') });
    await dialog.getByRole('button', { name: 'Upload' }).click();
    await expect.poll(() => dialog.getByText('File upload failed (500).').isVisible()).toBe(true);
    await dialog.getByLabel('Display name').fill('The plan');
    await dialog.getByRole('button', { name: 'Upload' }).click();
    await expect.poll(() => dialog.count()).toBe(0);
    await expect.poll(() => page.locator('[data-slot="tarvel-files-table"] tbody tr').first().locator('td').first().innerText()).toBe('The plan');
  });
});

describe('a file\'s page', () => {
  it('shows the first 1 MiB of a 3 MiB text with the truncation note', async () => {
    const page = await open('/ws/tarvels/launch-plan/files/file_log');
    await expect.poll(() => page.getByText('Preview truncated to the first 1 MiB.').isVisible()).toBe(true);
    const text = (await page.locator('[data-slot="file-preview-plain"]').textContent()) ?? '';
    expect([text.length, text.startsWith('000001 rollout step done\n')]).toEqual([MiB, true]);
    expect(await page.locator('[data-slot="file-details"] dd').allInnerTexts()).toEqual(['rollout-log', 'text/plain', '3,145,728 bytes', 'Uploaded', 'Robin Vale', 'Mar 7, 2026']);
  });

  it('draws a PDF\'s first page on a canvas, with its worker from the page\'s origin and nothing the policy refused', async () => {
    const page = await shared.testPage.browser.newPage();
    pages.push(page);
    const workers: string[] = [];
    page.on('worker', (w) => workers.push(w.url()));
    await open('/ws/tarvels/launch-plan/files/file_pdf', {}, page);
    const canvas = page.locator('[data-slot="pdf-page"]').first();
    await expect.poll(() => canvas.getAttribute('aria-label'), { timeout: 30_000 }).toBe('Page 1 of 1');
    // The canvas is in place before pdf.js has finished drawing on it.
    const inked = () =>
      canvas.evaluate((c: HTMLCanvasElement) => {
        const { data } = c.getContext('2d')!.getImageData(0, 0, c.width, c.height);
        let dark = 0;
        for (let i = 0; i < data.length; i += 4) if (data[i + 3]! > 0 && data[i]! + data[i + 1]! + data[i + 2]! < 600) dark++;
        return dark;
      });
    await expect.poll(inked, { timeout: 30_000 }).toBeGreaterThan(1000);
    expect((await state(page)).violations).toEqual([]);
    expect(workers.length).toBeGreaterThan(0);
    for (const url of workers) expect(new URL(url).origin).toBe(shared.testPage.origin);
  });

  it('offers an SVG as a download only, and draws a PNG through an object address it gives back on leaving', async () => {
    const page = await open('/ws/tarvels/launch-plan/files/file_svg');
    await expect.poll(() => page.getByText('No inline preview').isVisible()).toBe(true);
    expect(await page.getByText('For safety, this file type is available as a download only.').isVisible()).toBe(true);
    expect(await page.locator('[data-slot="file-preview"] img, [data-slot="file-preview"] svg').count()).toBe(0);
    expect((await logged()).filter((r) => r.channel === 'rest' && r.path === '/api/files/file_svg/content')).toEqual([]);

    await open('/ws/tarvels/launch-plan/files/file_png', {}, page);
    const image = page.locator('[data-slot="file-preview-image"]');
    await expect.poll(() => image.evaluate((i: HTMLImageElement) => i.complete && i.naturalWidth)).toBe(40);
    const src = (await image.getAttribute('src')) ?? '';
    expect(src.startsWith('blob:')).toBe(true);
    await page.evaluate(() => {
      history.pushState(null, '', '/ws/tarvels/launch-plan/files/file_svg' + location.search);
      dispatchEvent(new PopStateEvent('popstate'));
    });
    await expect.poll(async () => (await state(page)).revoked).toContain(src);
  });

  it('renders markdown with only safe links and never its markup, and shows it as plain text too', async () => {
    const page = await open('/ws/tarvels/launch-plan/files/file_md');
    const rendered = page.locator('[data-slot="file-preview-markdown"]');
    await expect.poll(() => rendered.locator('h1').textContent()).toBe('Readme');
    expect(await rendered.locator('a').evaluateAll((as) => as.map((a) => a.getAttribute('href')))).toEqual([
      'https://example.com/',
      'mailto:a@example.com',
      'tel:+15550100',
      '/ws/tarvels/launch-plan/files/file_pdf',
    ]);
    expect(await rendered.locator('img').count()).toBe(0);
    expect(await rendered.innerText()).toContain('<img src=x onerror=alert(1)>');
    await page.getByRole('button', { name: 'Plain text' }).click();
    expect(await page.locator('[data-slot="file-preview-plain"]').textContent()).toBe(MARKDOWN);
  });

  it('plays audio from an object address under the policy\'s media sources', async () => {
    const page = await open('/ws/tarvels/launch-plan/files/file_wav');
    const audio = page.locator('[data-slot="file-preview-audio"]');
    await expect.poll(() => audio.evaluate((a: HTMLAudioElement) => (a.readyState >= 1 ? Math.round(a.duration) : null))).toBe(1);
    expect((await audio.getAttribute('src'))?.startsWith('blob:')).toBe(true);
    expect((await state(page)).violations).toEqual([]);
  });

  it('asks to sign in again without a token, and sends nothing', async () => {
    const page = await open('/ws/tarvels/launch-plan/files/file_png', { token: 'none' });
    await expect.poll(() => page.getByText('Sign in again to load this file.').isVisible()).toBe(true);
    expect((await logged()).filter((r) => r.channel === 'rest')).toEqual([]);
  });

  it('says so for a file that is not in this tarvel, and goes to the data home after a removal', async () => {
    const page = await open('/ws/tarvels/launch-plan/files/file_gone');
    await expect.poll(() => page.getByText('File unavailable').isVisible()).toBe(true);
    expect(await page.getByText('It may have been removed, deleted, or belong to another Tarvel.').isVisible()).toBe(true);

    await open('/ws/tarvels/launch-plan/files/file_png', {}, page);
    await page.getByRole('button', { name: 'File actions' }).click();
    await page.getByRole('menuitem', { name: 'Remove from Tarvel' }).click();
    const confirm = page.getByRole('alertdialog', { name: 'Remove this file from the Tarvel?' });
    await confirm.getByRole('button', { name: 'Remove' }).click();
    await expect.poll(() => route(page)).toBe('/ws/tarvels/launch-plan/types/data?view=files');
    await expect.poll(() => page.getByText('File removed from Tarvel').isVisible()).toBe(true);
    expect(((await shared.standin.control('GET', 'files/links')) as { fileId: string }[]).map((l) => l.fileId)).not.toContain('file_png');
  });

  it('renames a file, says when a rename fails, and leaves for the data home once it is deleted', async () => {
    const page = await open('/ws/tarvels/launch-plan/files/file_png');
    const rename = async (name: string) => {
      await page.getByRole('button', { name: 'File actions' }).click();
      await page.getByRole('menuitem', { name: 'Rename' }).click();
      const dialog = page.getByRole('dialog', { name: 'Rename file' });
      await dialog.getByLabel('Display name').fill(name);
      await dialog.getByRole('button', { name: 'Rename' }).click();
      return dialog;
    };
    await rename('Hero banner');
    await expect.poll(() => page.getByRole('heading', { level: 1 }).textContent()).toBe('Hero banner');
    await expect.poll(() => page.getByText('File renamed').isVisible()).toBe(true);

    await shared.standin.control('POST', 'failures', { kind: 'rate_limit', operationName: 'tarvelFilesOperationsRenameMutation', status: 500 });
    const dialog = await rename('Other name');
    await expect.poll(() => page.getByText('The file could not be renamed').isVisible()).toBe(true);
    expect(await dialog.isVisible()).toBe(true);
    await page.keyboard.press('Escape');
    expect(await page.getByRole('heading', { level: 1 }).textContent()).toBe('Hero banner');

    await page.getByRole('button', { name: 'File actions' }).click();
    await page.getByRole('menuitem', { name: 'Delete permanently' }).click();
    await page.getByRole('alertdialog', { name: 'Permanently delete this file?' }).getByRole('button', { name: 'Delete' }).click();
    await expect.poll(() => route(page)).toBe('/ws/tarvels/launch-plan/types/data?view=files');
    await expect.poll(() => page.getByText('File permanently deleted').isVisible()).toBe(true);
    expect(((await shared.standin.control('GET', 'files/links')) as { fileId: string }[]).map((l) => l.fileId)).not.toContain('file_png');
  });
});
