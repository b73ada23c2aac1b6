// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { encodeComponent, folderFileUri, isAbsoluteFolder, wellFormed } from './encode.ts';
import { buildHandoffLink, launchableLink, offeredTargets, type HandoffTarget } from './links.ts';
import { secretKindIn } from './secrets.ts';

// Pieces are glued together here so no scanner mistakes the file itself for a leak.
const JWT = ['eyJhbGciOiJIUzI1NiJ9', 'eyJzdWIiOiJ1c2VyXzEifQ', 'c2lnbmF0dXJlX3BhcnQ'].join('.');
const secrets: [string, string][] = [
  ['-----BEGIN ' + 'PRIVATE KEY-----\nMIIE', 'private_key'],
  ['-----BEGIN OPENSSH ' + 'PRIVATE KEY-----', 'private_key'],
  ['key ' + 'sk-' + 'proj-' + 'a'.repeat(24), 'api_secret_key'],
  ['sk-' + 'ant-api03-' + 'B'.repeat(30), 'api_secret_key'],
  ['gh' + 'p_' + 'x'.repeat(36), 'github_token'],
  ['github' + '_pat_' + 'A1'.repeat(20), 'github_fine_grained_token'],
  ['xo' + 'xb-1234567890-abcdef', 'slack_token'],
  ['AKIA' + 'IOSFODNN7EXAMPLE', 'aws_access_key_id'],
  ['token ' + JWT, 'json_web_token'],
  ['Authorization: Bearer ' + 'z'.repeat(20), 'bearer_credential'],
  ['key=' + 'AI' + 'za' + 'Q'.repeat(35), 'google_api_key'],
  ['ya' + '29.' + 'a0'.repeat(12), 'google_oauth_token'],
  ['hf' + '_' + 'Ab3'.repeat(12), 'huggingface_token'],
  ['gl' + 'pat-' + 'x'.repeat(20), 'gitlab_token'],
  ['https://hooks.slack.com/services/' + 'T0123/B0456/' + 'abcXYZ123', 'slack_webhook'],
  ['M' + 'T'.repeat(25) + '.' + 'Gabcde' + '.' + 'z'.repeat(27), 'discord_bot_token'],
  ['AccountKey=' + 'Zm9v'.repeat(11), 'azure_storage_key'],
  ['dop' + '_v1_' + 'a1'.repeat(32), 'digitalocean_token'],
];
const notSecrets = [
  'Use the Tarvels skill `tarvels-build` to build an app',
  'ask-questions-first is a fine-grained rule',
  'Bearer short-token',
  'AKIA' + 'short',
  'eyJ.not.a.token',
  'the sk-learn library',
  'BEGIN PUBLIC KEY',
  'AIza' + 'tooShort',
  'hf_short',
  'https://hooks.slack.com/services/ is where webhooks live',
];

describe('the secret check', () => {
  it.each(secrets)('finds %j as %s', (text, kind) => expect(secretKindIn(text)).toBe(kind));
  it.each(notSecrets)('lets %j through', (text) => expect(secretKindIn(text)).toBeNull());
});

describe('encoding', () => {
  it.each([
    ["it's (really) *done*!", 'it%27s%20%28really%29%20%2Adone%2A%21'],
    ['a&b=c?d#e/f', 'a%26b%3Dc%3Fd%23e%2Ff'],
    ['~-._', '~-._'],
    ['é ☃ 😀', '%C3%A9%20%E2%98%83%20%F0%9F%98%80'],
    ['x\uD800y', 'x%EF%BF%BDy'],
    ['\uDC00', '%EF%BF%BD'],
  ])('%j becomes %s', (text, encoded) => expect(encodeComponent(text)).toBe(encoded));

  it('keeps whole surrogate pairs and replaces only lone halves', () => {
    expect(wellFormed('😀\uD83D')).toBe('😀\uFFFD');
  });

  it.each([
    ['/Users/ada/My Project', true],
    ['C:\\Users\\ada', true],
    ['d:/work', true],
    ['\\\\server\\share\\x', true],
    ['relative/path', false],
    ['~/code', false],
    ['C:relative', false],
  ])('%j is absolute: %s', (folder, absolute) => expect(isAbsoluteFolder(folder)).toBe(absolute));

  it.each([
    ['/Users/ada/My Project', 'file:///Users/ada/My%20Project'],
    ['C:\\Users\\ada\\a#b', 'file:///C:/Users/ada/a%23b'],
    ['\\\\server\\share\\dir', 'file://server/share/dir'],
    ['/tmp/(x)', 'file:///tmp/%28x%29'],
  ])('the folder %j as a file URI is %s', (folder, uri) => expect(folderFileUri(folder)).toBe(uri));
});

describe('hand-off links', () => {
  const cases: [HandoffTarget, { prompt: string; folder?: string | null }, string][] = [
    ['codex', { prompt: '  Fix it!  ', folder: '/code/app' }, 'codex://new?prompt=Fix%20it%21&path=%2Fcode%2Fapp'],
    ['claude_code', { prompt: 'Run (tests)', folder: '/code/app' }, 'claude://code/new?q=Run%20%28tests%29&folder=%2Fcode%2Fapp'],
    ['claude', { prompt: "What's new?", folder: '/ignored' }, 'claude://claude.ai/new?q=What%27s%20new%3F'],
    ['vscode', { prompt: 'go', folder: '/code/my app' }, 'vscode://agents/new?prompt=go&workspace=file%3A%2F%2F%2Fcode%2Fmy%2520app'],
    ['cursor', { prompt: 'go*' }, 'cursor://anysphere.cursor-deeplink/prompt?text=go%2A'],
    ['codex', { prompt: 'no folder', folder: null }, 'codex://new?prompt=no%20folder'],
  ];
  it.each(cases)('%s builds %j as its link', (target, input, url) => expect(buildHandoffLink(target, input)).toEqual({ ok: true, url }));

  const refusals: [string, HandoffTarget, { prompt: string; folder?: string | null }, string][] = [
    ['a blank prompt', 'codex', { prompt: '   ' }, 'empty_prompt'],
    ['a token', 'codex', { prompt: 'use ' + JWT }, 'secret_in_prompt'],
    ['14,001 characters', 'claude', { prompt: 'x'.repeat(14_001) }, 'too_long'],
    ['a relative folder', 'codex', { prompt: 'go', folder: 'code/app' }, 'folder_not_absolute'],
    // The secret check comes before the length check.
    ['a long prompt with a token', 'claude_code', { prompt: 'x'.repeat(20_000) + ' ' + JWT }, 'secret_in_prompt'],
  ];
  it.each(refusals)('refuses %s (%s)', (_what, target, input, reason) => expect(buildHandoffLink(target, input)).toEqual({ ok: false, reason }));

  it('counts the Claude prompt limit in code points, not UTF-16 units', () => {
    expect(buildHandoffLink('claude', { prompt: '😀'.repeat(14_000) }).ok).toBe(false); // link over 32,000
    expect(buildHandoffLink('claude', { prompt: 'é'.repeat(5_000) }).ok).toBe(true);
    const pairs = '😀'.repeat(2_000); // 4,000 UTF-16 units, 2,000 code points
    expect(buildHandoffLink('claude_code', { prompt: pairs }).ok).toBe(true);
  });

  it('refuses a Codex link of 8,001 characters that VS Code still opens', () => {
    const prompt = 'a'.repeat(8_001 - 'codex://new?prompt='.length);
    const codex = buildHandoffLink('codex', { prompt });
    expect(codex).toEqual({ ok: false, reason: 'too_long' });
    expect(buildHandoffLink('codex', { prompt: prompt.slice(1) })).toMatchObject({ ok: true });
    expect(buildHandoffLink('vscode', { prompt })).toMatchObject({ ok: true });
  });

  it('offers Cursor only where unverified targets are allowed', () => {
    expect(offeredTargets({ allowUnverified: false })).toEqual(['codex', 'claude_code', 'claude', 'vscode']);
    expect(offeredTargets({ allowUnverified: true })).toContain('cursor');
  });

  it.each([
    ['codex://new?prompt=a', true],
    ['codex://new?', false],
    ['codex://new?prompt=a b', false],
    ['codex://new?prompt=a#b', false],
    ['codex://new?prompt=é', false],
    ['https://example.com/new?q=a', false],
    ['claude://claude.ai/new?q=x', true],
    ['claude://evil.example/new?q=x', false],
  ])('the page may open %j: %s', (url, ok) => expect(launchableLink(url)).toBe(ok));
});
