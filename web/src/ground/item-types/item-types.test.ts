// @vitest-environment node
import { describe, expect, test } from 'vitest';
import { entityTokens, importedThreadLabel, kindLabel, normaliseItemType, typeHomeLabel, typeHomeOf, typeHomePath, withTypeHome } from './index.ts';

describe('item types', () => {
  test.each([
    ['document', 'document'],
    ['  Todo_List ', 'todolist'],
    ['artifact_thread', 'thread'],
    ['tarvel_thread', 'thread'],
    ['meeting_transcript', 'calendar_event'],
    ['research', 'web_search'],
    ['GOOGLE_GMAIL', 'google'],
    ['google_calendar', 'google'],
    ['adapter', 'adapter'],
    ['canvas', null],
    ['work', null],
    ['', null],
    [undefined, null],
  ])('the word %j normalises to %j', (word, key) => {
    expect(normaliseItemType(word)).toBe(key);
  });

  test.each([
    ['skill', 'skill'],
    ['function', 'automation'],
    ['adapter', 'connections'],
    ['calendar_event', 'calendar_event'],
    ['meeting_transcript', 'calendar_event'],
    ['app', 'work'],
    ['theme', 'work'],
    ['artifact', 'work'],
    ['data', 'work'],
    ['something_new', 'work'],
  ])('the type %s lives in the %s home', (type, home) => {
    expect(typeHomeOf(type)).toBe(home);
  });

  test.each([
    ['workstream', 'activity'],
    ['automation', 'automation'],
    ['connections', 'connections'],
    ['work', 'types/work'],
    ['calendar_event', 'types/calendar_event'],
  ] as const)('the %s home is at %s', (home, path) => {
    expect(typeHomePath(home)).toBe(path);
  });

  const base = '/acme/tarvels/launch';
  test.each([
    [base + '/types/artifact?type=theme#top', 'skill', base + '/types/skill?type=theme#top'],
    [base + '/activity', 'work', base + '/types/work'],
    [base + '/ai-activity?x=1', 'workstream', base + '/activity?x=1'],
    [base + '/connections/github', 'automation', base + '/automation'],
    [base + '/automation/', 'connections', base + '/connections'],
    [base + '?itemType=document&q=a', 'work', base + '/types/work?q=a'],
    [base + '/types/work', null, base],
    // Only a trailing home goes: an item below a home keeps its path.
    [base + '/artifacts/a1', 'work', base + '/artifacts/a1/types/work'],
  ] as const)('%s moved to the %s home', (link, home, moved) => {
    expect(withTypeHome(link, home)).toBe(moved);
  });

  test.each([
    ['canvas', 'Canvas'],
    ['trigger', 'Bot'],
    ['function', 'Tool'],
    ['workstream', 'AI task'],
    ['google_gmail', 'Gmail'],
    ['code_source', 'GitHub repository'],
    ['artifact', 'Library'],
    ['mystery', 'Artifact'],
    ['__proto__', 'Artifact'],
  ])('the kind %s reads %s', (kind, label) => {
    expect(kindLabel(kind)).toBe(label);
  });

  test('homes read by their canonical names, others by their kind', () => {
    expect(['work', 'workstream', 'skill', 'calendar_event', 'artifact', 'todolist'].map(typeHomeLabel)).toEqual(['Memory', 'Activity', 'Skills', 'Calendar', 'Library', 'Todo list']);
    expect([importedThreadLabel('Slack'), importedThreadLabel('discord'), importedThreadLabel('teams'), importedThreadLabel(null)]).toEqual(['Slack', 'Discord', 'Imported thread', 'Imported thread']);
  });

  test('kinds wear their entity colour, unknown ones the document colour', () => {
    expect(entityTokens('web_search')).toEqual({ color: 'var(--entity-research)', background: 'var(--entity-research-bg)' });
    expect(entityTokens('meeting_transcript').color).toBe('var(--entity-transcript)');
    expect(entityTokens('mystery').color).toBe('var(--entity-document)');
  });
});
