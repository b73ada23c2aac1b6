// The editor's document and the chat's message content, both ways. The
// editor's JSON is read as plain data here, so the mapping is tested without
// an editor.
import { entityTypeOf, type EntityType } from '@ground/kit/index.ts';
import { contentToBlocks, type Block, type Content, type ListItem, type Run, type TextMark } from '@features/conversation/message-content/index.ts';

export interface EditorMark {
  type: string;
  attrs?: Record<string, unknown>;
}

export interface EditorNode {
  type: string;
  attrs?: Record<string, unknown>;
  content?: EditorNode[];
  text?: string;
  marks?: EditorMark[];
}

// Reference pills: the node, its id and title attributes, and the id type
// that loads back into it.
export const REFERENCE_NODES: readonly (readonly [node: string, idAttr: string, titleAttr: string, type: EntityType])[] = [
  ['tarvelReference', 'tarvelId', 'tarvelName', 'Tarvel'],
  ['documentReference', 'documentId', 'documentTitle', 'Document'],
  ['webSearchReference', 'webSearchId', 'webSearchTitle', 'WebSearch'],
  ['planReference', 'planId', 'planTitle', 'Plan'],
  ['datatableReference', 'datatableId', 'datatableName', 'Datatable'],
  ['calendarEventReference', 'eventId', 'eventTitle', 'CalendarEvent'],
  ['appReference', 'appId', 'appTitle', 'App'],
  ['adapterReference', 'adapterId', 'adapterTitle', 'Adapter'],
  ['meetingTranscriptReference', 'meetingTranscriptId', 'meetingTranscriptTitle', 'MeetingTranscript'],
  ['todoListReference', 'todoListId', 'todoListTitle', 'TodoList'],
  ['artifactThreadReference', 'artifactThreadId', 'artifactThreadTitle', 'ArtifactThread'],
];

const REFERENCE_BY_NODE = new Map(REFERENCE_NODES.map((row) => [row[0], row]));
const REFERENCE_BY_TYPE = new Map(REFERENCE_NODES.map((row) => [row[3], row]));

const MARK_TO_CONTENT: Readonly<Record<string, TextMark>> = { bold: 'bold', italic: 'italic', code: 'code', strike: 'strikethrough' };
const MARK_TO_EDITOR: Readonly<Record<TextMark, string>> = { bold: 'bold', italic: 'italic', code: 'code', strikethrough: 'strike' };
const MARK_ORDER: readonly TextMark[] = ['bold', 'italic', 'strikethrough', 'code'];

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

function contentMarks(marks: readonly EditorMark[] | undefined): TextMark[] {
  const found = new Set<TextMark>();
  for (const mark of marks ?? []) {
    const mapped = MARK_TO_CONTENT[mark.type];
    if (mapped) found.add(mapped);
  }
  return MARK_ORDER.filter((m) => found.has(m));
}

// Neighbouring runs with the same marks read as one.
function pushRun(runs: Run[], run: Run): void {
  const last = runs[runs.length - 1];
  const same = (a: TextMark[] | undefined, b: TextMark[] | undefined) => (a ?? []).join() === (b ?? []).join();
  if (last && last.type === 'text' && run.type === 'text' && same(last.marks, run.marks)) {
    runs[runs.length - 1] = { ...last, text: last.text + run.text };
    return;
  }
  if (last && last.type === 'link' && run.type === 'link' && last.url === run.url && same(last.marks, run.marks)) {
    runs[runs.length - 1] = { ...last, text: last.text + run.text };
    return;
  }
  runs.push(run);
}

function inlineRuns(nodes: readonly EditorNode[] | undefined): Run[] {
  const runs: Run[] = [];
  for (const node of nodes ?? []) {
    const attrs = node.attrs ?? {};
    switch (node.type) {
      case 'text': {
        const marks = contentMarks(node.marks);
        const link = node.marks?.find((m) => m.type === 'link');
        const href = text(link?.attrs?.href);
        const run: Run = href ? { type: 'link', text: node.text ?? '', url: href } : { type: 'text', text: node.text ?? '' };
        if (marks.length > 0) run.marks = marks;
        pushRun(runs, run);
        break;
      }
      case 'hardBreak':
        runs.push({ type: 'break' });
        break;
      case 'mention': {
        const id = text(attrs.id);
        const label = text(attrs.label) || id;
        if (attrs.type === 'tarvel') runs.push({ type: 'embed', id, label });
        else {
          const run: Extract<Run, { type: 'mention' }> = { type: 'mention', id, label };
          if (attrs.variant === 'informal') run.variant = 'informal';
          if (attrs.kind === 'externalTarvelUser' || attrs.type === 'externalTarvelUser') run.kind = 'externalTarvelUser';
          runs.push(run);
        }
        break;
      }
      case 'dateMention': {
        const run: Extract<Run, { type: 'date' }> = { type: 'date' };
        if (text(attrs.value)) run.value = text(attrs.value);
        if (text(attrs.originalText)) run.originalText = text(attrs.originalText);
        runs.push(run);
        break;
      }
      case 'customReaction':
        pushRun(runs, { type: 'text', text: ':' + text(attrs.name) + ':' });
        break;
      default: {
        const reference = REFERENCE_BY_NODE.get(node.type);
        if (!reference) break;
        const id = text(attrs[reference[1]]);
        const label = text(attrs[reference[2]]);
        if (id) runs.push({ type: 'embed', id, label: label || id });
        else if (label) pushRun(runs, { type: 'text', text: '#' + label });
      }
    }
  }
  return runs;
}

function codeText(node: EditorNode): string {
  return (node.content ?? []).map((child) => (child.type === 'text' ? (child.text ?? '') : child.type === 'hardBreak' ? '\n' : '')).join('');
}

function listItem(node: EditorNode): ListItem {
  const children = node.content ?? [];
  const first = children[0];
  const item: ListItem = { runs: first && (first.type === 'paragraph' || first.type === 'heading') ? inlineRuns(first.content) : [] };
  const rest = blocksOf(first && (first.type === 'paragraph' || first.type === 'heading') ? children.slice(1) : children);
  if (rest.length > 0) item.children = rest;
  if (node.type === 'taskItem') item.checked = node.attrs?.checked === true;
  return item;
}

function blocksOf(nodes: readonly EditorNode[] | undefined): Block[] {
  const blocks: Block[] = [];
  for (const node of nodes ?? []) {
    const attrs = node.attrs ?? {};
    switch (node.type) {
      case 'paragraph':
        blocks.push({ type: 'paragraph', runs: inlineRuns(node.content) });
        break;
      case 'heading': {
        const level = attrs.level === 1 || attrs.level === 2 ? attrs.level : 3;
        blocks.push({ type: 'heading', level, runs: inlineRuns(node.content) });
        break;
      }
      case 'codeBlock': {
        const block: Extract<Block, { type: 'code_block' }> = { type: 'code_block', text: codeText(node) };
        if (text(attrs.language)) block.language = text(attrs.language);
        blocks.push(block);
        break;
      }
      case 'bulletList':
      case 'orderedList':
      case 'taskList': {
        const list: Extract<Block, { type: 'list' }> = { type: 'list', ordered: node.type === 'orderedList', items: (node.content ?? []).map(listItem) };
        if (node.type === 'taskList') list.task = true;
        blocks.push(list);
        break;
      }
      case 'blockquote':
        blocks.push({ type: 'blockquote', children: blocksOf(node.content) });
        break;
      case 'horizontalRule':
        blocks.push({ type: 'hr' });
        break;
      case 'image': {
        const image: Extract<Block, { type: 'image' }> = { type: 'image', src: text(attrs.src) };
        if (text(attrs.alt)) image.alt = text(attrs.alt);
        if (image.src) blocks.push(image);
        break;
      }
    }
  }
  return blocks;
}

// The message content of what was written; empty paragraphs at either end
// are not part of it.
export function editorToContent(doc: EditorNode): Block[] {
  const blocks = blocksOf(doc.content);
  const blank = (b: Block | undefined) => b !== undefined && b.type === 'paragraph' && b.runs.every((r) => r.type === 'text' && r.text.trim() === '');
  while (blank(blocks[0])) blocks.shift();
  while (blank(blocks[blocks.length - 1])) blocks.pop();
  return trimEnds(blocks);
}

// Spaces before the first word and after the last (the space a pill leaves
// behind it) are not part of the message.
function trimEnds(blocks: Block[]): Block[] {
  const trimRuns = (runs: Run[], side: 'start' | 'end'): Run[] => {
    const index = side === 'start' ? 0 : runs.length - 1;
    const run = runs[index];
    if (!run || run.type !== 'text') return runs;
    const text = side === 'start' ? run.text.replace(/^\s+/, '') : run.text.replace(/\s+$/, '');
    if (text === run.text) return runs;
    const next = [...runs];
    if (text === '') next.splice(index, 1);
    else next[index] = { ...run, text };
    return next;
  };
  const edge = (block: Block | undefined, side: 'start' | 'end'): Block | undefined =>
    block && (block.type === 'paragraph' || block.type === 'heading') ? { ...block, runs: trimRuns(block.runs, side) } : block;
  if (blocks.length === 0) return blocks;
  const out = [...blocks];
  out[0] = edge(out[0], 'start')!;
  out[out.length - 1] = edge(out[out.length - 1], 'end')!;
  return out;
}

export function isEmptyContent(blocks: readonly Block[]): boolean {
  return blocks.length === 0;
}

function editorMarks(marks: readonly TextMark[] | undefined): EditorMark[] {
  return (marks ?? []).map((m) => ({ type: MARK_TO_EDITOR[m] }));
}

// Runs as the editor's inline nodes (text, pills, breaks).
export function editorInline(runs: readonly Run[] | undefined): EditorNode[] {
  const nodes: EditorNode[] = [];
  for (const run of runs ?? []) {
    switch (run.type) {
      case 'text':
        if (run.text !== '') nodes.push({ type: 'text', text: run.text, ...(run.marks?.length ? { marks: editorMarks(run.marks) } : {}) });
        break;
      case 'link':
        if (run.text !== '') nodes.push({ type: 'text', text: run.text, marks: [...editorMarks(run.marks), { type: 'link', attrs: { href: run.url } }] });
        break;
      case 'break':
        nodes.push({ type: 'hardBreak' });
        break;
      case 'mention':
        nodes.push({
          type: 'mention',
          attrs: {
            id: run.id,
            label: run.label,
            variant: run.variant ?? null,
            type: run.kind === 'externalTarvelUser' ? 'externalTarvelUser' : mentionTypeOfId(run.id),
            kind: run.kind ?? null,
          },
        });
        break;
      case 'embed': {
        const type = entityTypeOf(run.id);
        const reference = type ? REFERENCE_BY_TYPE.get(type) : undefined;
        if (reference) nodes.push({ type: reference[0], attrs: { [reference[1]]: run.id, [reference[2]]: run.label } });
        else nodes.push({ type: 'text', text: '#' + run.id });
        break;
      }
      case 'date':
        nodes.push({ type: 'dateMention', attrs: { value: run.value ?? run.isoDate ?? null, originalText: run.originalText ?? null } });
        break;
    }
  }
  return nodes;
}

function paragraph(runs: readonly Run[] | undefined): EditorNode {
  const content = editorInline(runs);
  return content.length > 0 ? { type: 'paragraph', content } : { type: 'paragraph' };
}

function editorListItem(item: ListItem, task: boolean): EditorNode {
  const node: EditorNode = { type: task ? 'taskItem' : 'listItem', content: [paragraph(item.runs), ...editorBlocks(item.children ?? [])] };
  if (task) node.attrs = { checked: item.checked === true };
  return node;
}

function editorBlocks(blocks: readonly Block[]): EditorNode[] {
  return blocks.map((block): EditorNode => {
    switch (block.type) {
      case 'paragraph':
        return paragraph(block.runs);
      case 'heading': {
        const content = editorInline(block.runs);
        return { type: 'heading', attrs: { level: block.level }, ...(content.length ? { content } : {}) };
      }
      case 'code_block':
        return { type: 'codeBlock', attrs: { language: block.language ?? null }, ...(block.text ? { content: [{ type: 'text', text: block.text }] } : {}) };
      case 'list': {
        const task = block.task === true;
        const type = task ? 'taskList' : block.ordered ? 'orderedList' : 'bulletList';
        return { type, ...(block.ordered && !task ? { attrs: { start: 1 } } : {}), content: block.items.map((item) => editorListItem(item, task)) };
      }
      case 'blockquote': {
        const inner = [...(block.runs?.length ? [paragraph(block.runs)] : []), ...editorBlocks(block.children ?? [])];
        return { type: 'blockquote', content: inner.length > 0 ? inner : [{ type: 'paragraph' }] };
      }
      case 'hr':
        return { type: 'horizontalRule' };
      case 'image':
        // Images are not edited in place: the editor keeps their words.
        return paragraph([{ type: 'text', text: block.alt || block.src }]);
    }
  });
}

// Content (blocks or text) as an editor document, for editing a message or
// loading a draft.
export function contentToEditor(content: Content | null | undefined): EditorNode {
  const blocks = contentToBlocks(content);
  const nodes = editorBlocks(blocks);
  return { type: 'doc', content: nodes.length > 0 ? nodes : [{ type: 'paragraph' }] };
}

export type MentionType = 'user' | 'email' | 'slack' | 'actor' | 'actorGroup' | 'externalTarvelUser' | 'tarvel';

const MENTION_TYPE_BY_ENTITY: Partial<Record<EntityType, MentionType>> = {
  User: 'user',
  Agent: 'user',
  EmailUser: 'email',
  SlackUser: 'slack',
  SlackChannel: 'slack',
  CanonicalActor: 'actor',
  ConnectionActorGroup: 'actorGroup',
  Tarvel: 'tarvel',
};

export function mentionTypeOfId(id: string): MentionType {
  const type = entityTypeOf(id);
  return (type && MENTION_TYPE_BY_ENTITY[type]) ?? 'user';
}

// Every run in reading order, lists and quotes included.
export function runsOf(blocks: readonly Block[]): Run[] {
  const out: Run[] = [];
  const walk = (list: readonly Block[]) => {
    for (const block of list) {
      if (block.type === 'paragraph' || block.type === 'heading') out.push(...block.runs);
      else if (block.type === 'blockquote') {
        out.push(...(block.runs ?? []));
        walk(block.children ?? []);
      } else if (block.type === 'list') {
        for (const item of block.items) {
          out.push(...item.runs);
          walk(item.children ?? []);
        }
      }
    }
  };
  walk(blocks);
  return out;
}

export function hasLineBreak(blocks: readonly Block[]): boolean {
  return blocks.length > 1 || runsOf(blocks).some((r) => r.type === 'break');
}
