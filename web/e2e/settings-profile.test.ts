// The member's own settings pages in chromium against the stand-in, on a
// test page of their own (e2e/settings-profile-page): names and bio saved
// through one queue while a save is held back, weekly hours read, refused and
// clipped, a photo cropped and uploaded (or refused with 413), the time zone
// choice, e-mail verification, the appearance kept on this device, and a test
// notification through the shell.
import { crc32, deflateSync } from 'node:zlib';
import type { Page } from 'playwright-core';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { FakeShell } from './fake-shell.ts';
import { desktopOf } from './fake-shell-desktop.ts';
import { standinTestPage } from './test-page.ts';

const shared = standinTestPage('settings-profile-page');
const shells: FakeShell[] = [];

const weekdays = (start: string, end: string) => [1, 2, 3, 4, 5].map((day) => ({ day, start, end }));

const ANA = {
  id: 'user_ana',
  firstName: 'Ana',
  lastName: 'Lopez',
  email: 'ana@acme.test',
  timezone: 'Europe/Paris',
  timezoneSource: 'MANUAL',
  followDeviceTimezone: false,
  workingHours: { timezone: 'Europe/Paris', windows: weekdays('09:00', '17:00') },
  preferredMeetingHours: { timezone: 'Europe/Paris', windows: weekdays('09:00', '12:00') },
  authMethods: [{ provider: 'basic', email: 'ana@acme.test', emailVerified: false }],
};

interface ProfileState {
  updates: { id: string; input: Record<string, unknown> }[];
  uploads: { fileId: string; contentType: string; status: number }[];
  held: string[];
}

const state = () => shared.standin.control<ProfileState>('GET', 'settings-profile/state');

beforeEach(async () => {
  await shared.standin.control('POST', 'reset');
  await shared.standin.control('POST', 'settings-profile/seed', { users: [ANA] });
});
afterEach(async () => {
  for (const shell of shells.splice(0)) await shell.close();
});

async function open(path: string): Promise<{ page: Page; shell: FakeShell }> {
  const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
  shells.push(shell);
  const page = await shell.open('main', path + '?api=' + encodeURIComponent(shared.standin.url) + '&user=user_ana');
  page.on('pageerror', (error) => console.log('page error', error.message));
  await page.waitForFunction(() => document.title === 'ready');
  return { page, shell };
}

async function openProfile(): Promise<Page> {
  const { page } = await open('/acme/settings/profile');
  await page.getByLabel('First name').waitFor();
  return page;
}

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

describe('the profile', () => {
  it('sends the bio edited while the name’s save is held back in one later update', async () => {
    const page = await openProfile();
    await shared.standin.control('POST', 'settings-profile/hold', { operationName: 'settingsUpdateUserMutation' });
    await page.getByLabel('First name').fill('Anna');
    await page.getByRole('textbox', { name: 'Bio' }).click();
    await expect.poll(async () => (await state()).held).toEqual(['settingsUpdateUserMutation']);
    await page.getByRole('textbox', { name: 'Bio' }).fill('Runs the launch');
    await page.getByLabel('Last name').click();
    await page.getByLabel('First name').click();
    expect((await state()).updates.map((u) => u.input)).toEqual([{ firstName: 'Anna' }]);
    await shared.standin.control('POST', 'settings-profile/release');
    await expect.poll(async () => (await state()).updates.map((u) => u.input)).toEqual([{ firstName: 'Anna' }, { bio: 'Runs the launch' }]);
    expect(await page.getByLabel('First name').inputValue()).toBe('Anna');
  });

  it('refuses an empty name without sending it', async () => {
    const page = await openProfile();
    await page.getByLabel('Last name').fill('   ');
    await page.getByRole('textbox', { name: 'Bio' }).click();
    await page.getByRole('alert').getByText('First and last name are required.').waitFor();
    expect((await state()).updates).toEqual([]);
  });

  it('reads weekly hours, refuses a day that ends at its start, and clips preferred hours to narrowed working hours', async () => {
    const page = await openProfile();
    const working = page.getByRole('region', { name: 'Working hours', exact: true });
    const preferred = page.getByRole('region', { name: 'Preferred meeting hours' });
    await working.getByText('Mon–Fri · 9:00 AM – 5:00 PM').waitFor();
    await preferred.getByText('Mon–Fri · 9:00 AM – 12:00 PM').waitFor();

    await working.getByRole('button', { name: 'Edit working hours' }).click();
    await working.getByLabel('Wednesday to').fill('09:00');
    await working.getByRole('button', { name: 'Save' }).click();
    await working.getByRole('alert').getByText('Wednesday ends before it starts.').waitFor();
    expect((await state()).updates).toEqual([]);

    for (const day of ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday']) {
      await working.getByLabel(day + ' from').fill('10:00');
      await working.getByLabel(day + ' to').fill('16:00');
    }
    await working.getByRole('button', { name: 'Save' }).click();
    await working.getByText('Mon–Fri · 10:00 AM – 4:00 PM').waitFor();
    await preferred.getByText('Mon–Fri · 10:00 AM – 12:00 PM').waitFor();
    const [sent] = (await state()).updates;
    expect(sent!.input).toEqual({
      workingHours: { timezone: 'Europe/Paris', windows: weekdays('10:00', '16:00') },
      preferredMeetingHours: { timezone: 'Europe/Paris', windows: weekdays('10:00', '12:00') },
      calendarHourVisibility: 'all',
    });
  });

  it('shows a photo upload answered 413 as too large, named after the chosen file', async () => {
    await shared.standin.control('POST', 'settings-profile/upload-statuses', { statuses: [413] });
    const page = await openProfile();
    await page.getByText('PNG, JPEG, WebP, or GIF. Cropped to 3:4 and saved under 5MB.').waitFor();
    await page.getByLabel('Photo file').setInputFiles({ name: 'photo.png', mimeType: 'image/png', buffer: png(60, 80) });
    const dialog = page.getByRole('dialog', { name: 'Adjust profile photo' });
    await dialog.getByRole('button', { name: 'Use image' }).click();
    await page.getByRole('alert').getByText('File too large — "photo.png" exceeds the maximum upload size. Try a smaller file.').waitFor();
    const [upload] = (await state()).uploads;
    expect([upload!.contentType, upload!.status]).toEqual(['image/webp', 413]);
  });

  it('uploads a cropped photo, shows it from its protected address, and removes it', async () => {
    const page = await openProfile();
    await page.getByLabel('Photo file').setInputFiles({ name: 'photo.png', mimeType: 'image/png', buffer: png(60, 80) });
    await page.getByRole('dialog', { name: 'Adjust profile photo' }).getByRole('button', { name: 'Use image' }).click();
    const photo = page.getByRole('img', { name: 'Your photo' });
    await expect.poll(() => photo.getAttribute('src')).toMatch(/^blob:/);
    await page.getByRole('button', { name: 'Change photo' }).waitFor();
    const logged = await shared.standin.control<{ path: string; headers?: Record<string, string>; status?: number }[]>('GET', 'requests');
    const served = logged.filter((r) => /^\/api\/files\/file_avatar_\d+\/content$/.test(r.path));
    expect(served.map((r) => [r.headers?.authorization, r.status])).toEqual([['Bearer tok', 200]]);
    await page.getByRole('button', { name: 'Remove photo' }).click();
    await page.getByRole('button', { name: 'Upload photo' }).waitFor();
    expect(await photo.count()).toBe(0);
  });

  it('refuses a file that is no image the crop takes', async () => {
    const page = await openProfile();
    await page.getByLabel('Photo file').setInputFiles({ name: 'notes.txt', mimeType: 'text/plain', buffer: Buffer.from('hello') });
    await page.getByRole('alert').getByText('Please select a PNG, JPEG, WebP, or GIF image.').waitFor();
    expect(await page.getByRole('dialog').count()).toBe(0);
  });

  it('sends a chosen time zone as manual and automatic as the device’s zone', async () => {
    const page = await openProfile();
    const zone = page.getByRole('combobox', { name: 'Time zone' });
    await page.getByText('Dates and times across Tarvels show in this zone. Your devices won’t change it.').waitFor();
    await zone.click();
    await page.getByRole('option', { name: /^UTC\b/ }).click();
    await expect.poll(async () => (await state()).updates.map((u) => u.input)).toEqual([{ timezone: 'UTC', timezoneSource: 'MANUAL' }]);
    const device = await page.evaluate(() => Intl.DateTimeFormat().resolvedOptions().timeZone);
    await zone.click();
    const automatic = page.getByRole('option').first();
    expect(await automatic.textContent()).toBe('Automatic · ' + device.replace(/_/g, ' '));
    await automatic.click();
    await page.getByText('Dates and times across Tarvels show in this zone. It follows the device you use.').waitFor();
    expect((await state()).updates.map((u) => u.input)[1]).toEqual({ timezone: device, timezoneSource: 'DETECTED', followDeviceTimezone: true });
  });

  it.each<[string, Record<string, unknown> | undefined, string]>([
    ['sent', undefined, 'Verification email sent to ana@acme.test.'],
    ['refused', { success: false, message: 'Verification is paused for this account.' }, 'Verification is paused for this account.'],
  ])('offers to verify an unverified e-mail: %s', async (_name, verification, said) => {
    if (verification) await shared.standin.control('POST', 'settings-profile/seed', { verification });
    const page = await openProfile();
    const email = page.getByRole('region', { name: 'Email' });
    await email.getByText('Not verified').waitFor();
    await email.getByText('Can’t be changed here. Verify it to sign in to this account with Google or Slack too.').waitFor();
    await email.getByRole('button', { name: 'Send verification email' }).click();
    await email.getByText(said).waitFor();
    expect(await email.getByRole('button', { name: verification ? 'Send verification email' : 'Sent' }).count()).toBe(1);
  });

  it('shows a verified e-mail without the button', async () => {
    await shared.standin.control('POST', 'settings-profile/seed', { users: [{ ...ANA, authMethods: [{ provider: 'basic', email: 'ana@acme.test', emailVerified: true }] }] });
    const page = await openProfile();
    const email = page.getByRole('region', { name: 'Email' });
    await email.getByText('Verified').waitFor();
    await email.getByText('Can’t be changed here.', { exact: true }).waitFor();
    expect(await email.getByRole('button').count()).toBe(0);
  });
});

describe('appearance', () => {
  it('stores a chosen theme and background on this device and applies them at once', async () => {
    const { page } = await open('/acme/settings/appearance');
    const theme = page.getByRole('radiogroup', { name: 'Theme' });
    await theme.getByRole('radio', { name: 'System' }).waitFor();
    expect(await theme.getByRole('radio', { checked: true }).getAttribute('aria-label')).toBe('System');
    await theme.getByRole('radio', { name: 'Midnight' }).click();
    await page.getByRole('radiogroup', { name: 'Background' }).getByRole('radio', { name: 'Off' }).click();
    await expect.poll(() => page.getByRole('radio', { checked: true }).evaluateAll((radios) => radios.map((r) => r.getAttribute('aria-label')))).toEqual(['Midnight', 'Off']);
    expect(
      await page.evaluate(() => [document.documentElement.dataset.theme, document.documentElement.dataset.sidebarShader, localStorage.getItem('tarvels-theme'), localStorage.getItem('tarvels-sidebar-shader')]),
    ).toEqual(['midnight', 'off', 'midnight', 'off']);
  });
});

describe('notifications', () => {
  it.each<['granted' | 'prompt' | 'denied', 'granted' | 'denied', string, string, boolean]>([
    ['granted', 'granted', 'On', 'Notification sent! Check your system notifications.', true],
    ['prompt', 'granted', 'Not set', 'Notification sent! Check your system notifications.', true],
    ['denied', 'denied', 'Blocked', 'Notification blocked. Enable in system settings.', false],
  ])('with permission %s, a test notification goes through the shell', async (permission, answer, status, result, shows) => {
    const shell = await FakeShell.start(shared.testPage.browser, shared.testPage.origin);
    shells.push(shell);
    desktopOf(shell).notificationPermission = permission;
    desktopOf(shell).permissionAnswer = answer;
    const page = await shell.open('main', '/acme/settings/notifications?api=' + encodeURIComponent(shared.standin.url));
    await page.getByLabel('Permission').getByText(status).waitFor();
    await page.getByRole('button', { name: 'Send a test' }).click();
    await page.getByRole('status').getByText(result).waitFor();
    const shown = desktopOf(shell).shown as { title: string; body: string }[];
    expect(shown.map((n) => [n.title, n.body])).toEqual(shows ? [['Tarvels', 'Native notifications are working!']] : []);
  });
});
