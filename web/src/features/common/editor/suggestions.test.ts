// @vitest-environment node
import { Editor } from '@tiptap/core';
import { afterEach, describe, expect, it } from 'vitest';
import { schemaExtensions } from './schema.ts';
import { inCode } from './suggestions.tsx';

let editor: Editor | null = null;
afterEach(() => editor?.destroy());

describe('where suggestions open', () => {
  const doc = {
    type: 'doc',
    content: [
      { type: 'paragraph', content: [{ type: 'text', text: 'plain ' }, { type: 'text', text: 'code', marks: [{ type: 'code' }] }] },
      { type: 'codeBlock', content: [{ type: 'text', text: 'block' }] },
    ],
  };
  it.each([
    ['in plain text', 3, false],
    ['in inline code', 9, true],
    ['in a code block', 15, true],
  ])('%s: in code %s', (_name, pos, expected) => {
    editor = new Editor({ extensions: schemaExtensions(), content: doc });
    expect(inCode(editor.state, pos)).toBe(expected);
  });
});
