// Content blocks and runs, as people and the composer write them.
import type { ReactNode } from 'react';
import { CodeBlock } from './CodeBlock.tsx';
import { ContentLink } from './ContentLink.tsx';
import { useContentEnvironment } from './context.tsx';
import { formatDateText } from './dates.ts';
import { safeLinkHref } from './links.ts';
import { PlainText } from './PlainText.tsx';
import { dateRunValue } from './text-content.ts';
import type { Block, ListItem, Run, TextMark } from './types.ts';

function withMarks(marks: readonly TextMark[] | undefined, inner: ReactNode): ReactNode {
  let node = inner;
  if (marks?.includes('code')) node = <code>{node}</code>;
  if (marks?.includes('strikethrough')) node = <s>{node}</s>;
  if (marks?.includes('italic')) node = <em>{node}</em>;
  if (marks?.includes('bold')) node = <strong>{node}</strong>;
  return node;
}

function DateRun({ run }: { run: Extract<Run, { type: 'date' }> }) {
  const env = useContentEnvironment();
  const value = dateRunValue(run);
  if (run.originalText) return <span data-slot="date" data-value={value ?? undefined}>{run.originalText}</span>;
  const label = value ? formatDateText(value, { ...env.dateOptions, timeZone: env.timeZone, now: env.now() }) : null;
  return (
    <time data-slot="date" dateTime={value ?? undefined}>
      {label ?? value ?? ''}
    </time>
  );
}

function RunView({ run }: { run: Run }) {
  const env = useContentEnvironment();
  switch (run.type) {
    case 'text':
      return withMarks(run.marks, run.marks?.includes('code') ? run.text : <PlainText text={run.text} findLinks />);
    case 'mention':
      return env.renderMention ? env.renderMention(run) : <span data-slot="mention" data-id={run.id}>@{run.label}</span>;
    case 'embed':
      return env.renderEmbed ? env.renderEmbed(run) : <span data-slot="embed" data-id={run.id}>{run.label}</span>;
    case 'date':
      return <DateRun run={run} />;
    case 'link':
      return withMarks(run.marks, <ContentLink href={run.url}>{run.text || run.url}</ContentLink>);
    case 'break':
      return <br />;
    default:
      return null;
  }
}

export function RunsView({ runs }: { runs: readonly Run[] | undefined }) {
  return (
    <>
      {(runs ?? []).map((run, i) => (
        <RunView key={i} run={run} />
      ))}
    </>
  );
}

function ItemView({ item, task }: { item: ListItem; task: boolean }) {
  return (
    <li data-checked={task ? String(!!item.checked) : undefined}>
      {task ? <input type="checkbox" checked={!!item.checked} disabled readOnly aria-label={item.checked ? 'Done' : 'Not done'} /> : null}
      <RunsView runs={item.runs} />
      {item.children?.length ? <BlocksView blocks={item.children} /> : null}
    </li>
  );
}

export function ContentImage({ src, alt, title, width, height }: { src: string; alt?: string | null; title?: string | null; width?: number; height?: number }) {
  const href = safeLinkHref(src);
  // Only addresses that could load as a web page load as an image.
  if (!href || href.startsWith('#') || /^(mailto|tel):/i.test(href)) return alt ? <>{alt}</> : null;
  return <img data-slot="content-image" src={href} alt={alt ?? ''} title={title ?? undefined} width={width} height={height} referrerPolicy="no-referrer" loading="lazy" />;
}

function BlockView({ block }: { block: Block }) {
  switch (block.type) {
    case 'paragraph':
      return (
        <p>
          <RunsView runs={block.runs} />
        </p>
      );
    case 'heading': {
      const Tag = block.level === 1 ? 'h1' : block.level === 2 ? 'h2' : 'h3';
      return (
        <Tag>
          <RunsView runs={block.runs} />
        </Tag>
      );
    }
    case 'code_block':
      return <CodeBlock code={block.text ?? ''} language={block.language} />;
    case 'list': {
      const items = (block.items ?? []).map((item, i) => <ItemView key={i} item={item} task={!!block.task} />);
      return block.ordered ? <ol>{items}</ol> : <ul data-task={block.task ? 'true' : undefined}>{items}</ul>;
    }
    case 'blockquote':
      return (
        <blockquote>
          {block.runs?.length ? (
            <p>
              <RunsView runs={block.runs} />
            </p>
          ) : null}
          {block.children?.length ? <BlocksView blocks={block.children} /> : null}
        </blockquote>
      );
    case 'hr':
      return <hr />;
    case 'image':
      return <ContentImage src={block.src} alt={block.alt} width={block.width} height={block.height} />;
    default:
      return null;
  }
}

export function BlocksView({ blocks }: { blocks: readonly Block[] }) {
  return (
    <>
      {blocks.map((block, i) => (
        <BlockView key={i} block={block} />
      ))}
    </>
  );
}
