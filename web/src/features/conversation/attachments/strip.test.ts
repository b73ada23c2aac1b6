// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import type { Block } from '@features/conversation/message-content/index.ts';
import { formatFileSize, previewLinksOf, stripItemsOf, type LinkMetadata } from './strip.ts';

const links = (...urls: string[]): Block[] => [
  { type: 'paragraph', runs: urls.map((url) => ({ type: 'link' as const, text: url, url })) },
];

const meta = (url: string, status: string | null = null): LinkMetadata => ({ url, title: 'T', description: null, imageUrl: null, faviconUrl: null, siteName: null, status });

describe('the attachment strip', () => {
  it('puts files first, by kind, then video links and link cards', () => {
    const m = message({
      id: 'tmsg_1',
      payload: { content: links('https://example.test/a', 'https://youtu.be/vid1') },
      attachments: [
        { id: 'file_1', filename: 'a.png', contentType: 'image/png', sizeBytes: 10, url: '/api/files/file_1/content' },
        { id: 'file_2', filename: 'b.mp4', contentType: 'video/mp4', sizeBytes: 10, url: null },
        { id: 'file_3', filename: 'c.pdf', contentType: 'application/pdf', sizeBytes: 10, url: null },
      ],
    });
    expect(stripItemsOf(m, (url) => meta(url)).map((item) => item.kind)).toEqual(['image', 'video-file', 'file', 'link-card', 'video-link']);
  });

  it('leaves out dismissed previews, failed metadata, repeats and links that may not be followed', () => {
    const m = message({
      id: 'tmsg_1',
      payload: {
        content: links('https://example.test/a', 'https://example.test/gone', 'https://example.test/a', 'javascript:alert(1)', 'mailto:a@example.test', 'https://example.test/bad'),
        dismissedPreviews: ['https://example.test/gone'],
      },
    });
    expect(previewLinksOf(m)).toEqual(['https://example.test/a', 'https://example.test/bad']);
    const items = stripItemsOf(m, (url) => (url.endsWith('/bad') ? meta(url, 'failed') : undefined));
    expect(items).toEqual([{ kind: 'link-card', url: 'https://example.test/a', metadata: null }]);
  });

  it('finds no previews in messages that are not people’s', () => {
    expect(previewLinksOf(message({ id: 'tmsg_1', type: 'ai_message', payload: { content: links('https://example.test/a') } }))).toEqual([]);
  });

  it('finds links in nested lists and quotes', () => {
    const content: Block[] = [
      { type: 'list', ordered: false, items: [{ runs: [], children: links('https://example.test/in-list') }] },
      { type: 'blockquote', children: links('https://example.test/quoted') },
    ];
    expect(previewLinksOf(message({ id: 'tmsg_1', payload: { content } }))).toEqual(['https://example.test/in-list', 'https://example.test/quoted']);
  });

  it.each([
    [0, '0 B'],
    [1023, '1023 B'],
    [1536, '1.5 KB'],
    [5 * 1024 * 1024, '5.0 MB'],
    [300 * 1024 * 1024, '300 MB'],
    [null, ''],
  ])('a size of %s reads %s', (bytes, text) => {
    expect(formatFileSize(bytes)).toBe(text);
  });
});
