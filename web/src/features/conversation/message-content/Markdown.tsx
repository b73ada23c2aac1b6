// Markdown (AI messages, research answers) drawn from the lexer's tokens as
// React elements. The parser's HTML output is never used: raw HTML in the
// source shows as the text it is, and every address passes the link rule.
// The lexer is bounded: what lies past a bound shows as written.
import type { Token, Tokens } from 'marked';
import { isBeyondBound, lexBoundedMarkdown } from './bounded-markdown.ts';
import { Fragment, useMemo, type ReactNode } from 'react';
import { CodeBlock } from './CodeBlock.tsx';
import { ContentLink } from './ContentLink.tsx';
import { ContentImage } from './Runs.tsx';
import { PlainText } from './PlainText.tsx';

const NAMED_ENTITIES: Readonly<Record<string, string>> = {
  amp: '&',
  lt: '<',
  gt: '>',
  quot: '"',
  apos: "'",
  nbsp: '\u00a0',
  copy: '©',
  reg: '®',
  trade: '™',
  hellip: '…',
  mdash: '—',
  ndash: '–',
  laquo: '«',
  raquo: '»',
  lsquo: '‘',
  rsquo: '’',
  ldquo: '“',
  rdquo: '”',
  middot: '·',
  bull: '•',
  times: '×',
  deg: '°',
};

// Character references in markdown text stand for their characters, as a
// browser would read them; unknown names stay as written.
export function decodeEntities(text: string): string {
  if (!text.includes('&')) return text;
  return text.replace(/&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z]+);/g, (whole, name: string) => {
    if (name.startsWith('#')) {
      const code = name[1] === 'x' || name[1] === 'X' ? parseInt(name.slice(2), 16) : parseInt(name.slice(1), 10);
      if (code === 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return '\ufffd';
      return String.fromCodePoint(code);
    }
    return NAMED_ENTITIES[name] ?? whole;
  });
}

export function lexMarkdown(source: string): Token[] {
  return lexBoundedMarkdown(source, { gfm: true, breaks: false });
}

function Inline({ tokens }: { tokens: readonly Token[] | undefined }): ReactNode {
  return (
    <>
      {(tokens ?? []).map((token, i) => (
        <InlineToken key={i} token={token} />
      ))}
    </>
  );
}

function InlineToken({ token }: { token: Token }): ReactNode {
  switch (token.type) {
    case 'text': {
      const text = token as Tokens.Text;
      if (isBeyondBound(token)) return text.text;
      return text.tokens?.length ? <Inline tokens={text.tokens} /> : <PlainText text={decodeEntities(text.text)} />;
    }
    case 'escape':
      return (token as Tokens.Escape).text;
    case 'html':
      // Markup in the source is part of what was written.
      return (token as Tokens.HTML).raw;
    case 'strong':
      return (
        <strong>
          <Inline tokens={(token as Tokens.Strong).tokens} />
        </strong>
      );
    case 'em':
      return (
        <em>
          <Inline tokens={(token as Tokens.Em).tokens} />
        </em>
      );
    case 'del':
      return (
        <s>
          <Inline tokens={(token as Tokens.Del).tokens} />
        </s>
      );
    case 'codespan':
      return <code>{(token as Tokens.Codespan).text}</code>;
    case 'br':
      return <br />;
    case 'link': {
      const link = token as Tokens.Link;
      return (
        <ContentLink href={decodeEntities(link.href)} title={link.title ? decodeEntities(link.title) : link.title}>
          <Inline tokens={link.tokens} />
        </ContentLink>
      );
    }
    case 'image': {
      const image = token as Tokens.Image;
      return <ContentImage src={decodeEntities(image.href)} alt={decodeEntities(image.text)} title={image.title ? decodeEntities(image.title) : image.title} />;
    }
    case 'checkbox':
      return <input type="checkbox" checked={(token as Tokens.Checkbox).checked} disabled readOnly />;
    default:
      return 'raw' in token && typeof token.raw === 'string' ? token.raw : null;
  }
}

function Blocks({ tokens }: { tokens: readonly Token[] }): ReactNode {
  return (
    <>
      {tokens.map((token, i) => (
        <BlockToken key={i} token={token} />
      ))}
    </>
  );
}

function headingTag(depth: number): 'h1' | 'h2' | 'h3' | 'h4' | 'h5' | 'h6' {
  return (['h1', 'h2', 'h3', 'h4', 'h5', 'h6'] as const)[Math.min(6, Math.max(1, depth)) - 1];
}

function ListItem({ item }: { item: Tokens.ListItem }): ReactNode {
  return (
    <li data-checked={item.task ? String(!!item.checked) : undefined}>
      {item.tokens.map((token, i) =>
        token.type === 'text' ? (
          <InlineToken key={i} token={token} />
        ) : token.type === 'checkbox' ? (
          <Fragment key={i}>
            <InlineToken token={token} />{' '}
          </Fragment>
        ) : (
          <BlockToken key={i} token={token} />
        ),
      )}
    </li>
  );
}

function BlockToken({ token }: { token: Token }): ReactNode {
  switch (token.type) {
    case 'space':
    case 'def':
      return null;
    case 'paragraph':
      if (isBeyondBound(token)) return <p data-slot="beyond-bound">{(token as Tokens.Paragraph).text}</p>;
      return (
        <p>
          <Inline tokens={(token as Tokens.Paragraph).tokens} />
        </p>
      );
    case 'heading': {
      const heading = token as Tokens.Heading;
      const Tag = headingTag(heading.depth);
      return (
        <Tag>
          <Inline tokens={heading.tokens} />
        </Tag>
      );
    }
    case 'code': {
      const code = token as Tokens.Code;
      return <CodeBlock code={code.text} language={code.lang?.split(/\s/)[0]} />;
    }
    case 'blockquote':
      return (
        <blockquote>
          <Blocks tokens={(token as Tokens.Blockquote).tokens} />
        </blockquote>
      );
    case 'list': {
      const list = token as Tokens.List;
      const items = list.items.map((item, i) => <ListItem key={i} item={item} />);
      const start = typeof list.start === 'number' && list.start !== 1 ? list.start : undefined;
      return list.ordered ? <ol start={start}>{items}</ol> : <ul>{items}</ul>;
    }
    case 'hr':
      return <hr />;
    case 'table': {
      const table = token as Tokens.Table;
      const align = (a: Tokens.TableCell['align']) => (a ? { textAlign: a } : undefined);
      return (
        <table>
          <thead>
            <tr>
              {table.header.map((cell, i) => (
                <th key={i} style={align(cell.align)}>
                  <Inline tokens={cell.tokens} />
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {table.rows.map((row, r) => (
              <tr key={r}>
                {row.map((cell, c) => (
                  <td key={c} style={align(cell.align)}>
                    <Inline tokens={cell.tokens} />
                  </td>
                ))}
              </tr>
            ))}
          </tbody>
        </table>
      );
    }
    case 'html':
      return <p data-slot="raw-markup" style={{ whiteSpace: 'pre-wrap' }}>{(token as Tokens.HTML).raw.replace(/\n+$/, '')}</p>;
    case 'text': {
      const text = token as Tokens.Text;
      return <p>{text.tokens?.length ? <Inline tokens={text.tokens} /> : <PlainText text={decodeEntities(text.text)} />}</p>;
    }
    default:
      return 'raw' in token && typeof token.raw === 'string' ? <p>{token.raw}</p> : null;
  }
}

export function MarkdownView({ source }: { source: string }) {
  const tokens = useMemo(() => lexMarkdown(source), [source]);
  return <Blocks tokens={tokens} />;
}
