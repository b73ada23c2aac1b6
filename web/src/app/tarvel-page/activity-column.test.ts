import { describe, expect, it } from 'vitest';
import { readTarvelPath } from '@workspace/tarvel/index.ts';
import { activityColumnOpen, activityColumnScreen } from './activity-column.ts';

describe('the Recent Activity column', () => {
  it.each<[string, 'chat' | 'wide']>([
    ['', 'chat'],
    ['threads/m1', 'chat'],
    ['types/document', 'chat'],
    ['activity', 'wide'],
    ['types/work', 'wide'],
    ['artifacts/doc_1', 'wide'],
    ['pages/launch', 'wide'],
    ['files/file_1', 'wide'],
    ['ws_checklist', 'chat'],
    ['tasks/task_1', 'chat'],
    ['events/evt_1', 'chat'],
  ])('"%s" is a %s screen', (rest, screen) => {
    expect(activityColumnScreen(readTarvelPath(rest))).toBe(screen);
  });

  it.each<[string, Parameters<typeof activityColumnOpen>, boolean]>([
    ['the chat starts open', [{}, 'chat', false, null], true],
    ['a wide screen starts folded', [{}, 'wide', false, null], false],
    ['a choice holds for its kind of screen', [{ wide: true }, 'wide', false, null], true],
    ['and not for the other', [{ wide: true }, 'chat', false, null], true],
    ['a folded chat stays folded', [{ chat: false }, 'chat', false, null], false],
    ['a narrow window starts folded whatever was chosen', [{ chat: true }, 'chat', true, null], false],
    ['a narrow window keeps what was chosen in it', [{}, 'wide', true, true], true],
  ])('%s', (_, args, open) => {
    expect(activityColumnOpen(...args)).toBe(open);
  });
});
