import { act, type ReactNode } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { renderToStaticMarkup } from 'react-dom/server';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ContentProvider } from './context.tsx';
import { loadHighlighter } from './highlighter.ts';
import { decodeEntities } from './Markdown.tsx';
import { MessageContent } from './MessageContent.tsx';
import type { Block } from './types.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

const now = () => Date.parse('2026-07-14T15:00:00Z');
const parrot = [{ id: 'rt_1', name: 'party_parrot', imageUrl: 'https://cdn.test/parrot.png' }];
const wrap = (node: ReactNode) => (
  <ContentProvider timeZone="America/New_York" now={now} reactionTypes={parrot} openExternal={() => {}} openInPage={() => {}}>
    {node}
  </ContentProvider>
);
const markdown = (source: string) => renderToStaticMarkup(wrap(<MessageContent format="markdown" content={source} />));
const runs = (content: string | Block[]) => renderToStaticMarkup(wrap(<MessageContent format="runs" content={content} largeEmoji />));
// React adds preload hints for images ahead of the markup.
const inner = (html: string) => html.replace(/^(<link [^>]*>)*/, '').replace(/^<div[^>]*>/, '').replace(/<\/div>$/, '');

describe('markdown', () => {
  it.each([
    ['markup shows as text', '<img src=x onerror=alert(1)>', '<p data-slot="raw-markup" style="white-space:pre-wrap">&lt;img src=x onerror=alert(1)&gt;</p>'],
    ['markup inside a line shows as text', 'a <img src=x onerror=alert(1)> b', '<p>a &lt;img src=x onerror=alert(1)&gt; b</p>'],
    ['a script link keeps its words only', '[x](javascript:alert(1))', '<p>x</p>'],
    ['a protocol-relative link keeps its words only', '[x](//evil.test/a)', '<p>x</p>'],
    ['a data link keeps its words only', '[x](data:text/html,hi)', '<p>x</p>'],
    ['an entity-hidden script link keeps its words only', '[x](jav&#x61;script:alert(1))', '<p>x</p>'],
    ['references in an address read as their characters', '[a &amp; b](https://a.test/?a=1&amp;b=2 "t &amp; u")', '<p><a href="https://a.test/?a=1&amp;b=2" title="t &amp; u" rel="noopener noreferrer external" data-slot="content-link">a &amp; b</a></p>'],
    ['code keeps references as written', '`a &amp; b`', '<p><code>a &amp;amp; b</code></p>'],
    ['an escaped character', '\\<b\\>', '<p>&lt;b&gt;</p>'],
    ['a web link', '[x](https://a.test/p?q=1)', '<p><a href="https://a.test/p?q=1" rel="noopener noreferrer external" data-slot="content-link">x</a></p>'],
    ['an in-page path', '[top](/acme/tarvels/t)', '<p><a href="/acme/tarvels/t" data-slot="content-link">top</a></p>'],
    ['an address found in text', 'see www.a.test', '<p>see <a href="http://www.a.test/" rel="noopener noreferrer external" data-slot="content-link">www.a.test</a></p>'],
    ['an image of a data address shows its words', '![chart](data:image/png;base64,AAAA)', '<p>chart</p>'],
    ['an image on the web', '![chart](https://a.test/c.png)', '<p><img data-slot="content-image" src="https://a.test/c.png" alt="chart" referrerPolicy="no-referrer" loading="lazy"/></p>'],
    ['a block of markup shows as text', '<div onclick="x()">\nhi\n</div>', '<p data-slot="raw-markup" style="white-space:pre-wrap">&lt;div onclick=&quot;x()&quot;&gt;\nhi\n&lt;/div&gt;</p>'],
    ['emphasis, code and breaks', '**b** _i_ ~~s~~ `c<d>`  \nnext', '<p><strong>b</strong> <em>i</em> <s>s</s> <code>c&lt;d&gt;</code><br/>next</p>'],
    ['entities read as their characters', 'a &amp; b &copy; &bogus; &#128512;', '<p>a &amp; b © &amp;bogus; 😀</p>'],
    ['a task list', '- [x] done\n- open', '<ul><li data-checked="true"><input type="checkbox" disabled="" readOnly="" checked=""/> done</li><li>open</li></ul>'],
    ['a table', '| a | b |\n|:-|-:|\n| 1 | 2 |', '<table><thead><tr><th style="text-align:left">a</th><th style="text-align:right">b</th></tr></thead><tbody><tr><td style="text-align:left">1</td><td style="text-align:right">2</td></tr></tbody></table>'],
    ['code of an unknown language', '```nolang\nx < y\n```', '<pre tabindex="0" role="region" aria-label="Code (nolang)" data-slot="code-block" data-language="nolang"><code>x &lt; y</code></pre>'],
  ])('%s', (_name, source, html) => {
    expect(inner(markdown(source))).toBe(html);
  });
});

describe('runs', () => {
  it.each<[string, string | Block[], string]>([
    ['text with a found address', 'go to https://a.test now', '<p>go to <a href="https://a.test/" rel="noopener noreferrer external" data-slot="content-link">https://a.test</a> now</p>'],
    ['markup in text', '<b>hi</b>', '<p>&lt;b&gt;hi&lt;/b&gt;</p>'],
    ['a link run with a script address', [{ type: 'paragraph', runs: [{ type: 'link', text: 'x', url: 'javascript:alert(1)' }] }], '<p>x</p>'],
    ['a link run with marks', [{ type: 'paragraph', runs: [{ type: 'link', text: 'x', url: 'mailto:a@b.test', marks: ['bold'] }] }], '<p><strong><a href="mailto:a@b.test" rel="noopener noreferrer external" data-slot="content-link">x</a></strong></p>'],
    ['code keeps addresses and tokens as written', [{ type: 'paragraph', runs: [{ type: 'text', text: 'https://a.test :party_parrot:', marks: ['code'] }] }], '<p><code>https://a.test :party_parrot:</code></p>'],
    ['a mention and a date', 'hi @user_a on @date_2026-07-14', '<p>hi <span data-slot="mention" data-id="user_a">@user_a</span> on <time data-slot="date" dateTime="2026-07-14">Today</time></p>'],
    ['a date with its original words', [{ type: 'paragraph', runs: [{ type: 'date', value: '2026-07-15', originalText: 'tomorrow' }] }], '<p><span data-slot="date" data-value="2026-07-15">tomorrow</span></p>'],
    ['a custom reaction token', 'yes :Party_Parrot: :other:', '<p>yes <img data-slot="custom-reaction" data-size="text" src="https://cdn.test/parrot.png" alt=":party_parrot:" title=":party_parrot:" draggable="false" referrerPolicy="no-referrer" style="height:1.2em;width:auto;vertical-align:-0.25em;display:inline"/> :other:</p>'],
    ['an image block with a script address', [{ type: 'image', src: 'javascript:x', alt: 'pic' }], 'pic'],
  ])('%s', (_name, content, html) => {
    expect(inner(runs(content))).toBe(html);
  });

  it.each<[string | Block[], boolean]>([
    ['🎉', true],
    ['👍🏽 ❤️ 🇺🇸', true],
    ['1️⃣ :party_parrot:', true],
    ['👨‍👩‍👧', true],
    [':other:', false],
    ['ok 👍', false],
    ['', false],
    [[{ type: 'paragraph', runs: [{ type: 'text', text: '🎉', marks: ['code'] }] }], false],
  ])('emoji-only body %o: %s', (content, large) => {
    expect(runs(content).includes('data-emoji-only="true"')).toBe(large);
  });
});

describe('code blocks', () => {
  it('highlight once the highlighter is loaded', async () => {
    await loadHighlighter();
    const html = inner(markdown('```js\nconst a = 1;\n```'));
    expect(html).toContain('<code class="hljs language-javascript"><span class="hljs-keyword">const</span>');
  });
});

describe('entities', () => {
  it.each([
    ['&lt;&gt;&quot;', '<>"'],
    ['&#0;&#xD800;&#x110000;', '\ufffd\ufffd\ufffd'],
    ['&unknown;', '&unknown;'],
  ])('%s reads %s', (text, decoded) => {
    expect(decodeEntities(text)).toBe(decoded);
  });
});

describe('following links', () => {
  let root: Root;
  let host: HTMLDivElement;
  beforeEach(() => {
    host = document.createElement('div');
    document.body.append(host);
    root = createRoot(host);
  });
  afterEach(() => {
    act(() => root.unmount());
    host.remove();
  });

  it('hands web addresses to the opener and paths to the router, leaving the window where it is', () => {
    const openExternal = vi.fn();
    const openInPage = vi.fn();
    act(() =>
      root.render(
        <ContentProvider openExternal={openExternal} openInPage={openInPage}>
          <MessageContent format="markdown" content={'[web](https://a.test/x) [here](/acme/x) [bad](javascript:alert(1))'} />
        </ContentProvider>,
      ),
    );
    const links = [...host.querySelectorAll('a')];
    expect(links.map((a) => a.textContent)).toEqual(['web', 'here']);
    const clicks = links.map((a) => {
      const event = new MouseEvent('click', { bubbles: true, cancelable: true, button: 0 });
      act(() => void a.dispatchEvent(event));
      return event.defaultPrevented;
    });
    expect(clicks).toEqual([true, true]);
    expect(openExternal).toHaveBeenCalledExactlyOnceWith('https://a.test/x');
    expect(openInPage).toHaveBeenCalledExactlyOnceWith('/acme/x');
    expect(window.location.href).toBe('http://localhost:3000/');
  });
});
