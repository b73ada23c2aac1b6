import { describe, expect, it } from 'vitest';
import { runChoiceText } from './RunningSkills.tsx';

describe('the remembered run choice', () => {
  it.each([
    [null, 'Ask each time'],
    ['copy', 'Copy the prompt'],
    ['claude_code', 'Open in Claude Code'],
    ['codex', 'Open in Codex'],
    // the desktop does not open links it cannot verify
    ['cursor', 'Copy the prompt for Cursor'],
    // a choice this build no longer offers asks again
    ['retired_app', 'Ask each time'],
    ['constructor', 'Ask each time'],
  ])('%j reads %j', (choice, text) => {
    expect(runChoiceText(choice)).toBe(text);
  });
});
