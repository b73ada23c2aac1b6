// The workspace's content pages in chromium against the stand-in, on a test
// page of their own (e2e/workspace-content-page): a custom reaction made
// from an uploaded image with its name and aliases normalised, an image too
// large refused before any upload, the creation policy put back on a
// refusal, Tarvel email switched off behind its confirmation, and Data
// adapters handed to a new owner or turned off, each change reported to the
// settings shell.
import { crc32, deflateSync } from 'node:zlib';
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('workspace-content-page');
const pages: Page[] = [];

interface Write {
  operationName: string;
  variables: Record<string, any>;
}

const writes = async (operationName: string): Promise<Write[]> => {
  const answer = await shared.standin.control<{ writes: Write[] }>('GET', 'workspace-content/state');
  return answer.writes.filter((w) => w.operationName === operationName);
};

const fail = (operationName: string, message = '') => shared.standin.control('POST', 'workspace-content/fail', { operationName, message });

// A PNG of one colour, which chromium decodes and draws.
function png(width: number, height: number): Buffer {
  const chunk = (type: string, data: Buffer) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(body) >>> 0);
    return Buffer.concat([length, body, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8;
  header[9] = 2;
  const row = Buffer.concat([Buffer.from([0]), Buffer.alloc(width * 3, 0x5a)]);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header), chunk('IDAT', deflateSync(Buffer.concat(Array.from({ length: height }, () => row)))), chunk('IEND', Buffer.alloc(0))]);
}
const PNG = png(8, 8);

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'workspace-content/seed', {
    accounts: [{
      accountId: 'acct_acme',
      reactionTypes: [{ id: 'rt_wave', name: 'wave', aliases: ['hi'] }],
      tarvelEmailEnabled: true,
      emailAddresses: [
        { address: 'ops@acme.test', tarvelId: 'tarvel_ops', tarvelName: 'Ops', displayName: 'Ops desk' },
        { address: 'sales@acme.test', tarvelId: 'tarvel_sales', tarvelName: 'Sales', paused: true },
      ],
      adapters: [
        { id: 'adp_crm', title: 'CRM', tarvelId: 'tarvel_ops', tarvelName: 'Ops', ownerUserId: null },
        { id: 'adp_billing', title: 'Billing', tarvelId: 'tarvel_ops', tarvelName: 'Ops', ownerUserId: 'user_ana', ownerName: 'Ana', publishedNumber: 3, publishedAt: '2026-03-04T10:00:00Z' },
      ],
      tarvelMembers: { tarvel_ops: [{ id: 'user_ana', displayName: 'Ana' }, { id: 'user_bo', displayName: 'Bo' }] },
    }],
  });
});
afterEach(async () => {
  for (const page of pages.splice(0)) await page.close();
});

async function open(path: string, user = 'user_ana'): Promise<Page> {
  const page = await shared.testPage.browser.newPage();
  pages.push(page);
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.goto(shared.testPage.origin + '/acme/settings/workspace/' + path + '?api=' + encodeURIComponent(shared.standin.url) + '&account=acct_acme&user=' + user);
  await page.waitForFunction(() => document.title === 'ready');
  return page;
}

const reported = (page: Page) => page.evaluate(() => (window as unknown as { reportedChanges: number }).reportedChanges);

describe('Emoji & Reactions', () => {
  it('saves a reaction named :Party_Parrot: as party_parrot with its aliases cleaned, from an uploaded image', async () => {
    const page = await open('reactions');
    await page.getByText('1 custom reaction').waitFor();
    await page.getByRole('button', { name: 'Add reaction' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit reaction type' });
    await dialog.getByLabel('Reaction image').setInputFiles({ name: 'parrot.png', mimeType: 'image/png', buffer: PNG });
    await dialog.getByLabel('Name').fill(':Party_Parrot:');
    await dialog.getByLabel('Aliases').fill('parrot, party_parrot, Parrot');
    await dialog.getByRole('button', { name: 'Save changes' }).click();

    await page.getByText('Added :party_parrot: to the library.').waitFor();
    const row = page.getByRole('listitem', { name: ':party_parrot:' });
    await row.getByText(':parrot:', { exact: true }).waitFor();
    await page.getByText('2 custom reactions').waitFor();
    const [create] = await writes('reactionsSettingsWindowCreateMutation');
    expect(create!.variables.input).toMatchObject({ accountId: 'acct_acme', name: 'party_parrot', aliases: ['parrot'] });
    const [session] = await writes('reactionsSettingsWindowUploadSessionMutation');
    expect(session!.variables.input).toMatchObject({ purpose: 'custom_emoji', contentType: 'image/png', sizeBytes: PNG.length });
    const stored = await shared.standin.control<{ workspaces: { reactionTypes: { name: string; imageUrl: string }[] }[] }>('GET', 'workspace-content/state');
    expect(stored.workspaces[0]!.reactionTypes.find((t) => t.name === 'party_parrot')!.imageUrl).toMatch(new RegExp('/api/images/' + create!.variables.input.fileId + '/reaction-md$'));
  });

  it('refuses a 600 KB image before uploading it, and a bad name', async () => {
    const page = await open('reactions');
    await page.getByRole('button', { name: 'Add reaction' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit reaction type' });
    await dialog.getByLabel('Name').fill('Thumbs Up');
    await dialog.getByRole('button', { name: 'Save changes' }).click();
    await dialog.getByRole('alert').getByText('Use 1-64 lowercase letters, numbers, underscores, plus, or hyphen.').waitFor();
    await dialog.getByLabel('Name').fill('big');
    await dialog.getByRole('button', { name: 'Save changes' }).click();
    await dialog.getByRole('alert').getByText('A reaction image is required.').waitFor();
    await dialog.getByLabel('Reaction image').setInputFiles({ name: 'big.png', mimeType: 'image/png', buffer: Buffer.alloc(600 * 1024, 1) });
    await dialog.getByRole('button', { name: 'Save changes' }).click();
    await dialog.getByRole('alert').getByText('Reaction images must be 512KB or smaller.').waitFor();
    expect(await writes('reactionsSettingsWindowUploadSessionMutation')).toEqual([]);
  });

  it('renames a reaction without sending its image again, and words a refused delete', async () => {
    const page = await open('reactions');
    const row = page.getByRole('listitem', { name: ':wave:' });
    await row.getByText(':hi:').waitFor();
    await row.getByRole('button', { name: 'Edit' }).click();
    const dialog = page.getByRole('dialog', { name: 'Edit reaction type' });
    await dialog.getByLabel('Aliases').fill('hi, hello');
    // A type seeded without an image is edited only once one is given.
    await dialog.getByLabel('Reaction image').setInputFiles({ name: 'wave.png', mimeType: 'image/png', buffer: PNG });
    await dialog.getByRole('button', { name: 'Save changes' }).click();
    await page.getByRole('listitem', { name: ':wave:' }).getByText(':hi: :hello:').waitFor();
    await page.getByRole('listitem', { name: ':wave:' }).getByRole('button', { name: 'Edit' }).click();
    await page.getByRole('dialog', { name: 'Edit reaction type' }).getByLabel('Name').fill('Waving');
    await page.getByRole('dialog', { name: 'Edit reaction type' }).getByRole('button', { name: 'Save changes' }).click();
    await page.getByRole('listitem', { name: ':waving:' }).waitFor();
    const [first, second] = await writes('reactionsSettingsWindowUpdateMutation');
    expect(first!.variables.input.fileId).toMatch(/^file_reaction_/);
    expect(second!.variables.input).toEqual({ reactionTypeId: 'rt_wave', name: 'waving', aliases: ['hi', 'hello'] });

    await fail('reactionsSettingsWindowDeleteMutation');
    await page.getByRole('listitem', { name: ':waving:' }).getByRole('button', { name: 'Delete' }).click();
    await page.getByRole('listitem', { name: ':waving:' }).getByRole('alert').getByText('The reaction was not deleted.').waitFor();
  });

  it('saves the creation policy, and puts the saved one back when refused', async () => {
    const page = await open('reactions');
    const members = page.getByRole('radio', { name: 'Every member' });
    await members.click();
    await expect.poll(async () => (await writes('reactionsSettingsWindowUpdateAccountMutation')).length).toBe(1);
    await expect.poll(() => members.getAttribute('aria-checked')).toBe('true');
    await fail('reactionsSettingsWindowUpdateAccountMutation', 'Only admins change this.');
    await page.getByRole('radio', { name: 'Admins only' }).click();
    await page.getByRole('alert').getByText('Only admins change this.').waitFor();
    await expect.poll(() => members.getAttribute('aria-checked')).toBe('true');
  });
});

describe('the reaction studio', () => {
  it('asks for a source and a prompt, and words a generation that answers nothing', async () => {
    const page = await open('reactions');
    const studio = page.getByRole('region', { name: 'Create reaction' });
    await studio.getByRole('button', { name: 'Create reaction' }).click();
    await studio.getByRole('alert').getByText('Choose or generate an image first.').waitFor();
    await studio.getByRole('button', { name: 'Generate source' }).click();
    await studio.getByRole('alert').getByText('Enter a prompt for the reaction image.').waitFor();
    await studio.getByLabel('Prompt').fill('a dancing parrot');
    await studio.getByRole('button', { name: 'Generate source' }).click();
    await studio.getByRole('alert').getByText('Failed to generate reaction image.').waitFor();
    await studio.getByLabel('Source image').setInputFiles({ name: 'notes.svg', mimeType: 'image/svg+xml', buffer: Buffer.from('<svg/>') });
    await studio.getByRole('alert').getByText('Use a PNG, JPEG, GIF, or WebP source image.').waitFor();
  });

  it('crops a chosen source and saves it as a WebP named after the reaction, then starts over', async () => {
    const page = await open('reactions');
    const studio = page.getByRole('region', { name: 'Create reaction' });
    await studio.getByLabel('Source image').setInputFiles({ name: 'parrot.png', mimeType: 'image/png', buffer: png(300, 200) });
    await studio.getByRole('img', { name: 'Reaction source' }).or(studio.getByLabel('Reaction source')).waitFor();
    await studio.getByText('100%').waitFor();
    await studio.getByLabel('Name').fill(':Party_Parrot:');
    await studio.getByLabel('Aliases').fill('parrot, Parrot');
    await studio.getByRole('button', { name: 'Create reaction' }).click();
    await page.getByText('Added :party_parrot: to the library.').waitFor();
    const [session] = await writes('reactionsSettingsWindowUploadSessionMutation');
    expect(session!.variables.input).toMatchObject({ filename: 'party_parrot.webp', contentType: 'image/webp', purpose: 'custom_emoji' });
    const [create] = await writes('reactionsSettingsWindowCreateMutation');
    expect(create!.variables.input).toMatchObject({ name: 'party_parrot', aliases: ['parrot'] });
    await expect.poll(() => studio.getByLabel('Reaction source').count()).toBe(0);
  });

  it('takes a generated source as if chosen', async () => {
    await shared.standin.control('POST', 'workspace-content/seed', { generatedImage: { imageBase64: png(40, 40).toString('base64'), contentType: 'image/png' } });
    const page = await open('reactions');
    const studio = page.getByRole('region', { name: 'Create reaction' });
    await studio.getByLabel('Prompt').fill('  a dancing parrot ');
    await studio.getByRole('button', { name: 'Generate source' }).click();
    await studio.getByLabel('Reaction source').waitFor();
    const [generated] = await writes('reactionsSettingsWindowGenerateImageMutation');
    expect(generated!.variables).toEqual({ prompt: 'a dancing parrot' });
  });

  it('takes back a cutout click with Undo, and clears the work with Reset', async () => {
    const page = await open('reactions');
    const studio = page.getByRole('region', { name: 'Create reaction' });
    await studio.getByLabel('Source image').setInputFiles({ name: 'wave.png', mimeType: 'image/png', buffer: png(64, 64) });
    const undo = studio.getByRole('button', { name: 'Undo' });
    const redo = studio.getByRole('button', { name: 'Redo' });
    expect(await undo.isDisabled()).toBe(true);
    await studio.getByRole('radio', { name: 'Cutout' }).click();
    await studio.getByText('Click the source to remove connected background areas.').waitFor();
    await studio.getByLabel('Reaction source').click({ position: { x: 10, y: 10 } });
    await expect.poll(() => undo.isEnabled()).toBe(true);
    await undo.click();
    await expect.poll(() => redo.isEnabled()).toBe(true);
    expect(await undo.isDisabled()).toBe(true);
    await studio.getByRole('slider', { name: 'Zoom' }).fill('2');
    await studio.getByText('200%').waitFor();
    expect(await redo.isDisabled()).toBe(true);
    await studio.getByRole('button', { name: 'Reset' }).click();
    await studio.getByText('100%').waitFor();
    expect(await undo.isDisabled()).toBe(true);
  });

  it('exports an animated reaction as a GIF', async () => {
    const page = await open('reactions');
    const studio = page.getByRole('region', { name: 'Create reaction' });
    await studio.getByLabel('Source image').setInputFiles({ name: 'wave.png', mimeType: 'image/png', buffer: png(64, 64) });
    await studio.getByRole('combobox', { name: 'Animation' }).click();
    await page.getByRole('option', { name: 'Party' }).click();
    await studio.getByLabel('Name').fill('hype');
    await studio.getByRole('button', { name: 'Create reaction' }).click();
    await page.getByText('Added :hype: to the library.').waitFor();
    const [session] = await writes('reactionsSettingsWindowUploadSessionMutation');
    expect(session!.variables.input).toMatchObject({ filename: 'hype.gif', contentType: 'image/gif' });
  });
});

describe('Email', () => {
  it('turns Tarvel email off behind its confirmation and on at once, reporting each change', async () => {
    const page = await open('email');
    const rows = page.getByRole('list', { name: 'Addresses' }).getByRole('listitem');
    await expect.poll(() => rows.evaluateAll((items) => items.map((i) => i.getAttribute('aria-label')))).toEqual(['sales@acme.test', 'ops@acme.test']);
    await page.getByText('Ops desk · Ops').waitFor();
    await page.getByLabel('Status').getByText('1 receiving').waitFor();
    const toggle = page.getByRole('switch', { name: 'Tarvel email' });
    await toggle.click();
    const confirm = page.getByRole('dialog', { name: 'Turn off Tarvel email?' });
    await confirm.getByRole('button', { name: 'Cancel' }).click();
    expect(await writes('workspaceConnectionSettingsSetTarvelEmailMutation')).toEqual([]);

    await toggle.click();
    await page.getByRole('dialog', { name: 'Turn off Tarvel email?' }).getByRole('button', { name: 'Turn off' }).click();
    await page.getByText('Paused: no address receives or sends mail, and no new address can be added. Turning it on restores every address as it was.').waitFor();
    await page.getByRole('listitem', { name: 'ops@acme.test' }).getByText('Paused for the workspace').waitFor();
    await page.getByLabel('Status').getByText('Off · 2 paused').waitFor();
    await expect.poll(() => reported(page)).toBe(1);

    await toggle.click();
    await page.getByText('Every Tarvel address below receives and sends mail. Turning this off pauses them all; nothing is deleted.').waitFor();
    expect((await writes('workspaceConnectionSettingsSetTarvelEmailMutation')).map((w) => w.variables.enabled)).toEqual([false, true]);
    await expect.poll(() => reported(page)).toBe(2);
  });

  it('puts the switch back and says nothing changed when the service refuses', async () => {
    const page = await open('email');
    await fail('workspaceConnectionSettingsSetTarvelEmailMutation');
    const toggle = page.getByRole('switch', { name: 'Tarvel email' });
    await toggle.click();
    await page.getByRole('dialog', { name: 'Turn off Tarvel email?' }).getByRole('button', { name: 'Turn off' }).click();
    await page.getByRole('alert').getByText('Couldn’t change Tarvel email. Nothing was changed.').waitFor();
    expect(await toggle.getAttribute('aria-checked')).toBe('true');
    expect(await reported(page)).toBe(0);
  });
});

describe('Data adapters', () => {
  it('hands an ownerless adapter to a member, who finds it still disabled', async () => {
    const page = await open('data-adapters');
    const needsYou = page.getByRole('region', { name: 'Needs you' });
    const crm = needsYou.getByRole('article', { name: 'CRM' });
    await crm.getByText('No owner: its owner left, so it can’t run').waitFor();
    await page.getByLabel('Status').getByText('2', { exact: true }).waitFor();
    await crm.getByRole('button', { name: 'Choose a new owner' }).click();
    await crm.getByText('The new owner’s authority runs the adapter from now on. It stays disabled until someone enables it.').waitFor();
    await crm.getByRole('combobox', { name: 'New owner' }).click();
    await page.getByRole('option', { name: 'Bo' }).click();
    await crm.getByRole('button', { name: 'Reassign owner' }).click();

    const handed = page.getByRole('region', { name: 'Ops' }).getByRole('article', { name: 'CRM' });
    await handed.getByText('owner reassigned').waitFor();
    await handed.getByRole('button', { name: 'Enable' }).waitFor();
    await page.getByLabel('Status').getByText('2 · 1 disabled').waitFor();
    await expect.poll(() => page.getByRole('region', { name: 'Needs you' }).count()).toBe(0);
    const [write] = await writes('workspaceConnectionSettingsReassignAdapterOwnerMutation');
    expect(write!.variables).toEqual({ adapterId: 'adp_crm', ownerUserId: 'user_bo' });
    await expect.poll(() => reported(page)).toBe(1);
  });

  it('lets only the owner hand an adapter on, and words a refused reassignment and switch', async () => {
    const page = await open('data-adapters', 'user_bo');
    const billing = page.getByRole('region', { name: 'Ops' }).getByRole('article', { name: 'Billing' });
    await billing.getByText('Only Ana can hand this adapter to someone else. Its owner’s authority runs every call it makes.').waitFor();
    await billing.getByText('#3 · Mar 4, 2026').waitFor();
    await billing.getByText('Published #3').waitFor();
    await fail('workspaceConnectionSettingsSetAdapterDisabledMutation');
    await billing.getByRole('button', { name: 'Disable' }).click();
    await billing.getByRole('alert').getByText('Couldn’t change this adapter.').waitFor();
    await billing.getByRole('button', { name: 'Disable' }).click();
    await billing.getByRole('button', { name: 'Enable' }).waitFor();
    await expect.poll(() => reported(page)).toBe(1);

    const crm = page.getByRole('region', { name: 'Needs you' }).getByRole('article', { name: 'CRM' });
    await crm.getByRole('button', { name: 'Choose a new owner' }).click();
    await crm.getByRole('combobox', { name: 'New owner' }).click();
    await page.getByRole('option', { name: 'Ana' }).click();
    await fail('workspaceConnectionSettingsReassignAdapterOwnerMutation');
    await crm.getByRole('button', { name: 'Reassign owner' }).click();
    await crm.getByRole('alert').getByText('Couldn’t reassign this adapter.').waitFor();
  });
});
