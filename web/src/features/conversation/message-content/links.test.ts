// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { findAddresses } from './autolink.ts';
import { fileRequest, isProtectedFileUrl, mayCarryBearer, protectedFileId, safeLink } from './links.ts';

describe('the link rule', () => {
  it.each([
    ['https://a.test/x?y=1#z', { kind: 'external', href: 'https://a.test/x?y=1#z' }],
    ['  http://A.test ', { kind: 'external', href: 'http://a.test/' }],
    ['mailto:ann@a.test', { kind: 'external', href: 'mailto:ann@a.test' }],
    ['TEL:+15551234', { kind: 'external', href: 'tel:+15551234' }],
    ['#section', { kind: 'in-page', href: '#section' }],
    ['/acme/tarvels/t?x=1', { kind: 'in-page', href: '/acme/tarvels/t?x=1' }],
    ['javascript:alert(1)', null],
    ['JavaScript:alert(1)', null],
    ['java\tscript:alert(1)', null],
    [' javascript:alert(1)', null],
    ['data:text/html,<script>1</script>', null],
    ['vbscript:x', null],
    ['file:///etc/passwd', null],
    ['ftp://a.test', null],
    ['tarvels://open', null],
    ['//evil.test/x', null],
    ['/\\evil.test/x', null],
    ['\\\\evil.test', null],
    ['https://a.test/\nx', null],
    ['http:///nohost', { kind: 'external', href: 'http://nohost/' }],
    ['www.a.test', null],
    ['relative/path', null],
    ['', null],
  ])('%j becomes %j', (address, link) => {
    expect(safeLink(address)).toEqual(link);
  });

  it('refuses what is not text', () => {
    expect(safeLink(null)).toBeNull();
    expect(safeLink(undefined)).toBeNull();
  });
});

describe('addresses in plain text', () => {
  it.each([
    ['see www.a.test.', [['text', 'see '], ['address', 'www.a.test', 'http://www.a.test'], ['text', '.']]],
    ['mail ann@a.test', [['text', 'mail '], ['address', 'ann@a.test', 'mailto:ann@a.test']]],
    ['*https://a.test/p_q_* <b>', [['text', '*'], ['address', 'https://a.test/p_q', 'https://a.test/p_q'], ['text', '_* <b>']]],
    ['no links here', [['text', 'no links here']]],
    ['', []],
    ['a.test\nwww.b.test\nc@d.test', [['text', 'a.test\n'], ['address', 'www.b.test', 'http://www.b.test'], ['text', '\n'], ['address', 'c@d.test', 'mailto:c@d.test']]],
  ])('%j', (text, segments) => {
    expect(findAddresses(text).map((s) => (s.kind === 'text' ? [s.kind, s.text] : [s.kind, s.text, s.href]))).toEqual(segments);
  });

  it('reads a line that does not fit in the scan budget as text, and the lines around it as ever', () => {
    const crafted = 'www._a_b'.repeat(12_500);
    const segments = findAddresses('www.a.test\n' + crafted + '\nwww.b.test');
    expect(segments).toEqual([
      { kind: 'address', text: 'www.a.test', href: 'http://www.a.test' },
      { kind: 'text', text: '\n' + crafted + '\n' },
      { kind: 'address', text: 'www.b.test', href: 'http://www.b.test' },
    ]);
  });
});

describe('protected file addresses', () => {
  const api = 'https://api.tarvels.test';
  const web = 'https://tarvels.test';
  it.each([
    ['https://api.tarvels.test/api/files/file_Ab-1_2/content', 'file_Ab-1_2', true],
    ['/api/files/file_AbC-9/content', 'file_AbC-9', true],
    ['/api/files/doc_1/content', null, false],
    ['https://tarvels.test/api/files/file_1/content', 'file_1', true],
    ['https://evil.tarvels.test/api/files/file_1/content', 'file_1', false],
    ['/api/files/file_1/content', 'file_1', true],
    ['https://cdn.other.test/api/files/file_1/content', 'file_1', false],
    ['http://api.tarvels.test/api/files/file_1/content', 'file_1', false],
    ['https://api.tarvels.test:8443/api/files/file_1/content', 'file_1', false],
    ['https://api.tarvels.test/api/files/doc_1/content', null, false],
    ['https://api.tarvels.test/api/files/file_1/content/extra', null, false],
    ['https://api.tarvels.test/api/files/file_1', null, false],
    ['https://api.tarvels.test/api/files/file_a%2Fb/content', null, false],
    ['javascript:/api/files/file_1/content', null, false],
    ['', null, false],
  ])('%s: file %s, token %s', (address, id, bearer) => {
    expect(protectedFileId(address, api)).toBe(id);
    expect(isProtectedFileUrl(address, api)).toBe(id !== null);
    expect(mayCarryBearer(address, api, web)).toBe(bearer);
  });

  it('sends the token only to the service and never credentials', () => {
    expect(fileRequest('/api/files/file_1/content?delivery=bytes', 'tok', api)).toEqual({
      url: 'https://api.tarvels.test/api/files/file_1/content?delivery=bytes',
      init: { credentials: 'omit', headers: { Authorization: 'Bearer tok' }, referrerPolicy: 'no-referrer' },
    });
    expect(fileRequest('https://cdn.other.test/api/files/file_1/content', 'tok', api)?.init).toEqual({ credentials: 'omit', headers: {}, referrerPolicy: 'no-referrer' });
    expect(fileRequest('https://api.tarvels.test/other', 'tok', api)).toBeNull();
  });
});
