// Plain text into content blocks, and the tidying block content gets before
// it is shown: date tokens become date runs wherever text is not code.
import { entityTypeOf, type EntityType } from '@ground/kit/index.ts';
import { DATE_TOKEN_PATTERN, isDateText, type DateOptions } from './dates.ts';
import type { Block, Content, ListItem, Run } from './types.ts';

const PERSON_TYPES: ReadonlySet<EntityType> = new Set<EntityType>(['User', 'EmailUser', 'SlackUser', 'Agent', 'CanonicalActor', 'ConnectionActorGroup']);

export function isPersonId(id: string): boolean {
  const type = entityTypeOf(id);
  return type !== null && PERSON_TYPES.has(type);
}

// Anything with a known id type that is not a person can be embedded.
export function isObjectId(id: string): boolean {
  const type = entityTypeOf(id);
  return type !== null && !PERSON_TYPES.has(type);
}

export interface TextContentOptions extends DateOptions {
  // The label a mention or embed shows until the directory names it.
  labelFor?(id: string): string | null | undefined;
}

// "@date_…" first (so a bad date is not read as an id), then "@id",
// "@id|informal" and "#id". A token does not start inside a word.
const TOKEN = new RegExp('(?:' + DATE_TOKEN_PATTERN.source + '|(?<![A-Za-z0-9_])@([A-Za-z0-9][A-Za-z0-9_-]*)(\\|informal)?|(?<![A-Za-z0-9_])#([A-Za-z0-9][A-Za-z0-9_-]*))', 'g');

function pushText(runs: Run[], text: string): void {
  if (text === '') return;
  const last = runs[runs.length - 1];
  if (last && last.type === 'text' && !last.marks) last.text += text;
  else runs.push({ type: 'text', text });
}

function tokenRuns(line: string, options: TextContentOptions, runs: Run[]): void {
  let at = 0;
  for (const m of line.matchAll(TOKEN)) {
    const [whole, date, mentionId, informal, embedId] = m;
    let run: Run | null = null;
    if (date !== undefined) {
      if (isDateText(date, options)) run = { type: 'date', value: date };
    } else if (mentionId !== undefined) {
      if (isPersonId(mentionId)) {
        run = { type: 'mention', id: mentionId, label: options.labelFor?.(mentionId) ?? mentionId };
        if (informal) run.variant = 'informal';
      }
    } else if (embedId !== undefined && isObjectId(embedId)) {
      run = { type: 'embed', id: embedId, label: options.labelFor?.(embedId) ?? embedId };
    }
    if (!run) continue;
    pushText(runs, line.slice(at, m.index));
    runs.push(run);
    at = m.index + whole.length;
  }
  pushText(runs, line.slice(at));
}

export function textToBlocks(text: string, options: TextContentOptions = {}): Block[] {
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  const runs: Run[] = [];
  lines.forEach((line, index) => {
    if (index > 0) runs.push({ type: 'break' });
    tokenRuns(line, options, runs);
  });
  return [{ type: 'paragraph', runs }];
}

export function dateRunValue(run: Extract<Run, { type: 'date' }>): string | null {
  return run.value ?? run.isoDate ?? null;
}

function tidyRuns(runs: readonly Run[] | undefined, options: DateOptions): Run[] {
  const out: Run[] = [];
  for (const run of runs ?? []) {
    if (run.type === 'text' && !run.marks?.includes('code')) {
      let at = 0;
      for (const m of run.text.matchAll(DATE_TOKEN_PATTERN)) {
        if (!isDateText(m[1], options)) continue;
        if (m.index > at) out.push({ ...run, text: run.text.slice(at, m.index) });
        out.push({ type: 'date', value: m[1] });
        at = m.index + m[0].length;
      }
      if (at === 0) out.push(run);
      else if (at < run.text.length) out.push({ ...run, text: run.text.slice(at) });
      continue;
    }
    if (run.type === 'date' && run.originalText) {
      // The writer left the words it recognised in the text before the date.
      const previous = out[out.length - 1];
      if (previous && previous.type === 'text' && previous.text.endsWith(run.originalText)) {
        const kept = previous.text.slice(0, previous.text.length - run.originalText.length);
        if (kept === '') out.pop();
        else out[out.length - 1] = { ...previous, text: kept };
      }
    }
    out.push(run);
  }
  return out;
}

function tidyItem(item: ListItem, options: DateOptions): ListItem {
  const next: ListItem = { ...item, runs: tidyRuns(item.runs, options) };
  if (item.children) next.children = tidyBlocks(item.children, options);
  return next;
}

export function tidyBlocks(blocks: readonly Block[], options: DateOptions = {}): Block[] {
  return blocks.map((block): Block => {
    switch (block.type) {
      case 'paragraph':
      case 'heading':
        return { ...block, runs: tidyRuns(block.runs, options) };
      case 'list':
        return { ...block, items: (block.items ?? []).map((item) => tidyItem(item, options)) };
      case 'blockquote': {
        const next: Block = { ...block };
        if (block.runs) next.runs = tidyRuns(block.runs, options);
        if (block.children) next.children = tidyBlocks(block.children, options);
        return next;
      }
      default:
        return block;
    }
  });
}

// Content in the one shape the renderers take.
export function contentToBlocks(content: Content | null | undefined, options: TextContentOptions = {}): Block[] {
  if (typeof content === 'string') return textToBlocks(content, options);
  if (!Array.isArray(content)) return [];
  return tidyBlocks(content, options);
}

type RunText = (run: Run) => string;

const plainRun: RunText = (run) => {
  switch (run.type) {
    case 'text':
    case 'link':
      return run.text;
    case 'mention':
    case 'embed':
      return run.label;
    case 'date':
      return run.originalText ?? dateRunValue(run) ?? '';
    case 'break':
      return '\n';
  }
};

// The tokens the text form is read back from: "@<id>", "@<id>|informal", "#<id>".
const tokenRun: RunText = (run) => {
  if (run.type === 'mention') return '@' + run.id + (run.variant === 'informal' ? '|informal' : '');
  if (run.type === 'embed') return '#' + run.id;
  return plainRun(run);
};

function blocksText(content: Content | null | undefined, runText: RunText): string {
  if (typeof content === 'string') return content;
  if (!Array.isArray(content)) return '';
  const runs = (list: readonly Run[] | undefined) => (list ?? []).map(runText).join('');
  const block = (b: Block): string => {
    switch (b.type) {
      case 'paragraph':
      case 'heading':
        return runs(b.runs);
      case 'code_block':
        return b.text;
      case 'list':
        return (b.items ?? []).map((item) => [runs(item.runs), ...(item.children ?? []).map(block)].filter((t) => t !== '').join('\n')).join('\n');
      case 'blockquote':
        return [runs(b.runs), ...(b.children ?? []).map(block)].filter((t) => t !== '').join('\n');
      case 'hr':
        return '';
      case 'image':
        return b.alt ?? '';
    }
  };
  return content.map(block).filter((t) => t !== '').join('\n');
}

// The words of content as plain text, for copying and previews.
export function contentPlainText(content: Content | null | undefined): string {
  return blocksText(content, plainRun);
}

// Content as text that reads back into the same mentions and references.
export function contentTokenText(content: Content | null | undefined): string {
  return blocksText(content, tokenRun);
}
