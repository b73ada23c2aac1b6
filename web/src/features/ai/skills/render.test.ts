// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  CHAT_OPEN as C,
  SHELL_OPEN as S,
  VARIANT_CLOSE as E,
  renderVariant,
  skillFileVersion,
  skillMarkdownFile,
  tidySkillText,
} from './render.ts';

describe('choosing a surface', () => {
  it.each([
    ['common text only', 'Just text.', 'Just text.', 'Just text.'],
    ['one passage each', 'Run ' + S + '`tarvels agent brief`' + E + C + 'the brief tool' + E + ' first.', 'Run `tarvels agent brief` first.', 'Run the brief tool first.'],
    ['a passage at the very start and end', S + 'shell' + E + ' middle ' + C + 'chat' + E, 'shell middle', 'middle chat'],
    ['a passage only one surface has', 'A.' + S + ' Shell extra.' + E + ' B.', 'A. Shell extra. B.', 'A. B.'],
    ['a dropped passage leaves no doubled space', 'one ' + C + 'two' + E + ' three', 'one three', 'one two three'],
    ['a dropped paragraph leaves one empty line', 'Top.\n\n' + C + 'Chat only.\n\n' + E + 'Bottom.', 'Top.\n\nBottom.', 'Top.\n\nChat only.\n\nBottom.'],
    ['an empty passage', 'x' + S + E + 'y', 'xy', 'xy'],
  ])('%s', (_name, source, shell, chat) => {
    expect(renderVariant(source, 'shell')).toBe(shell);
    expect(renderVariant(source, 'chat')).toBe(chat);
  });

  it.each([
    ['an opening without a close', 'Start ' + S + 'never closed', 'Unclosed Skill variant marker'],
    ['a chat opening without a close', C + 'never closed', 'Unclosed Skill variant marker'],
    ['a chat passage inside a shell one', S + 'outer ' + C + 'inner' + E + ' rest' + E, 'Nested Skill variant marker'],
    ['two openings of the same surface', S + 'a ' + S + 'b' + E, 'Nested Skill variant marker'],
    ['a close with no opening', 'text ' + E + ' more', 'Stray Skill variant marker'],
    ['a second close after a passage', S + 'a' + E + E, 'Stray Skill variant marker'],
  ])('%s fails for both surfaces', (_name, source, message) => {
    expect(() => renderVariant(source, 'shell')).toThrow(message);
    expect(() => renderVariant(source, 'chat')).toThrow(message);
  });
});

describe('tidying', () => {
  it.each([
    ['collapses inner runs of spaces', 'a   b  c', 'a b c'],
    ['keeps indentation at a line start', '- item\n    code line', '- item\n    code line'],
    ['removes spaces and tabs before a line end', 'a \t \nb  \r\nc', 'a\nb\r\nc'],
    ['keeps two line ends', 'a\n\nb', 'a\n\nb'],
    ['shrinks three or more line ends to two', 'a\n\n\n\n\nb', 'a\n\nb'],
    ['counts Windows line ends as line ends', 'a\r\n\r\n\r\nb', 'a\r\n\r\nb'],
    ['lines of only spaces count as empty', 'a\n   \n  \n\nb', 'a\n\nb'],
    ['trims the whole text', '\n\n  body  \n\n', 'body'],
    ['leaves a single space alone', 'a b', 'a b'],
  ])('%s', (_name, text, tidy) => {
    expect(tidySkillText(text)).toBe(tidy);
  });
});

describe('the Markdown file', () => {
  it('gives a skill front matter with its description as a JSON string', () => {
    expect(skillMarkdownFile('demo', 'Say "hi": then stop.', 'Body.')).toBe(
      '---\nname: demo\ndescription: "Say \\"hi\\": then stop."\n---\n\nBody.\n',
    );
  });

  it('gives a procedure only its body and a line end', () => {
    expect(skillMarkdownFile('tarvels-procedure-spec', null, 'Body.')).toBe('Body.\n');
  });
});

describe('the version stamp', () => {
  it.each([
    ['', 'cbf29ce484222325'],
    ['a', 'af63dc4c8601ec8c'],
    ['foobar', '85944171f73967e8'],
    ['é', '0ac21707b7181e01'],
    ['—…', 'c2fc85f3833fbc77'],
    ['😀', 'feff073875020288'],
  ])('FNV-1a of %j over its UTF-8 bytes is %s', (text, version) => {
    expect(skillFileVersion(text)).toBe(version);
  });

  it('is sixteen lower-case hex digits, the same for the same file and different after any one-character edit', () => {
    const file = skillMarkdownFile('demo', 'A demo.', 'Line one.\n\nLine two.');
    const version = skillFileVersion(file);
    expect(version).toMatch(/^[0-9a-f]{16}$/);
    expect(skillFileVersion(skillMarkdownFile('demo', 'A demo.', 'Line one.\n\nLine two.'))).toBe(version);
    const edits = new Set<string>();
    for (let i = 0; i < file.length; i++) {
      const edited = file.slice(0, i) + (file[i] === 'x' ? 'y' : 'x') + file.slice(i + 1);
      edits.add(skillFileVersion(edited));
    }
    expect(edits.has(version)).toBe(false);
    expect(edits.size).toBe(file.length);
  });
});
