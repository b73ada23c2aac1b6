// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { dragMayStart } from './drag.ts';

// An element that matches the selectors it was given.
const element = (...matches: string[]) => ({ closest: (selector: string) => (matches.some((m) => selector.includes(m)) ? {} : null) });

describe('what starts a drag', () => {
  it.each([
    ['a row', element(), true],
    ['a text field', element('input'), false],
    ['a text area', element('textarea'), false],
    ['editable text', element('[contenteditable="true"]'), false],
    ['a menu item', element('[role="menuitem"]'), false],
    ['a field marked as a handle', element('input', '[data-todo-drag-allow]'), true],
    ['no target', null, true],
  ])('%s', (_name, target, starts) => expect(dragMayStart(target)).toBe(starts));
});
