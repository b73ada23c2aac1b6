import { describe, expect, it } from 'vitest';
import { createServiceCalls, isWebAddress, signInStartUrl } from './service-calls.tsx';

describe('addresses that may leave for the browser', () => {
  it.each([
    ['https://accounts.google.com/o/oauth2/v2/auth', true],
    ['http://localhost:47900/auth/slack/connect', true],
    ['javascript:alert(1)', false],
    ['data:text/html,hi', false],
    ['file:///etc/hosts', false],
    ['tarvels://connect-ai', false],
    ['/auth/slack/connect', false],
    ['', false],
  ])('%j: %s', (url, web) => {
    expect(isWebAddress(url)).toBe(web);
  });

  it('refuses to open any other address before asking the shell', async () => {
    await expect(createServiceCalls().open('javascript:alert(1)')).rejects.toThrow('This address cannot be opened.');
  });
});

describe('a sign-in start', () => {
  it.each([
    [
      '/auth/slack/connect',
      { source: 'desktop', returnUrl: '/acme/tarvels/x/connections/slack?tab=1', connectionId: null },
      'https://tarvels.test/auth/slack/connect?source=desktop&returnUrl=%2Facme%2Ftarvels%2Fx%2Fconnections%2Fslack%3Ftab%3D1',
    ],
    ['/auth/slack/connect', { source: 'desktop', returnUrl: '/a', connectionId: 'scon_1' }, 'https://tarvels.test/auth/slack/connect?source=desktop&returnUrl=%2Fa&connectionId=scon_1'],
    ['/auth/discord/connect', { account: 'acct_1', returnUrl: '/a&b=c' }, 'https://tarvels.test/auth/discord/connect?account=acct_1&returnUrl=%2Fa%26b%3Dc'],
  ])('%s with %j', (path, params, url) => {
    expect(signInStartUrl('https://tarvels.test', path, params)).toBe(url);
  });

  it('stays on the web origin whatever the path says', () => {
    expect(signInStartUrl('https://tarvels.test', '//evil.example/x', {})).toBe('https://tarvels.test/evil.example/x');
  });
});
