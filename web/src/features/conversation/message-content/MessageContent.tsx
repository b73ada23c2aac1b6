// A message body in the form its kind is written in: people's content as
// runs, AI writing as markdown, e-mail bodies as plain text.
import './content.css';
import { useMemo } from 'react';
import { useContentEnvironment } from './context.tsx';
import { isEmojiOnlyContent } from './emoji.ts';
import { MarkdownView } from './Markdown.tsx';
import { BlocksView } from './Runs.tsx';
import { contentToBlocks, type TextContentOptions } from './text-content.ts';
import type { Content } from './types.ts';

export type BodyFormat = 'runs' | 'markdown' | 'plain';

export interface MessageContentProps {
  format: BodyFormat;
  // Content for "runs"; text for "markdown" and "plain".
  content: Content | null | undefined;
  labelFor?: TextContentOptions['labelFor'];
  // Set for people's messages, whose emoji-only bodies show large.
  largeEmoji?: boolean;
}

export function MessageContent({ format, content, labelFor, largeEmoji = false }: MessageContentProps) {
  const env = useContentEnvironment();
  const blocks = useMemo(
    () => (format === 'runs' ? contentToBlocks(content, { ...env.dateOptions, labelFor }) : null),
    [format, content, env.dateOptions, labelFor],
  );
  if (format === 'markdown') {
    return (
      <div data-slot="message-content" data-format="markdown">
        <MarkdownView source={typeof content === 'string' ? content : ''} />
      </div>
    );
  }
  if (format === 'plain') {
    return (
      <div data-slot="message-content" data-format="plain" style={{ whiteSpace: 'pre-wrap' }}>
        {typeof content === 'string' ? content : ''}
      </div>
    );
  }
  const emojiOnly = largeEmoji && isEmojiOnlyContent(content, env.reactions);
  return (
    <div data-slot="message-content" data-format="runs" data-emoji-only={emojiOnly ? 'true' : undefined}>
      <BlocksView blocks={blocks ?? []} />
    </div>
  );
}
