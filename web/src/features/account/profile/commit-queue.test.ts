// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ProfileCommitQueue, type ProfileFields } from './commit-queue.ts';

// Saves that wait until the test lets them go, one by one.
function heldSaves(fail: (changes: ProfileFields) => Error | null = () => null) {
  const sent: ProfileFields[] = [];
  const waiting: (() => void)[] = [];
  const failures: string[] = [];
  const queue = new ProfileCommitQueue(
    { firstName: 'Ana', lastName: 'Lopez', bio: '' },
    {
      save: (changes) => {
        sent.push(changes);
        return new Promise<void>((resolve, reject) => waiting.push(() => (fail(changes) ? reject(fail(changes)) : resolve())));
      },
      failed: (message) => failures.push(message),
    },
  );
  const release = async () => {
    waiting.shift()?.();
    await new Promise((r) => setTimeout(r, 0));
  };
  return { queue, sent, failures, release };
}

describe('saving profile fields', () => {
  it('gathers changes made while a save runs and sends them together in one later save', async () => {
    const { queue, sent, release } = heldSaves();
    void queue.commit({ firstName: 'Anna' });
    void queue.commit({ bio: 'Runs the launch' });
    void queue.commit({ lastName: 'López' });
    expect(sent).toEqual([{ firstName: 'Anna' }]);
    await release();
    expect(sent).toEqual([{ firstName: 'Anna' }, { bio: 'Runs the launch', lastName: 'López' }]);
    await release();
    expect(sent).toHaveLength(2);
  });

  it.each<[string, ProfileFields[], ProfileFields[]]>([
    ['a value equal to the saved one', [{ firstName: 'Ana' }], []],
    ['a value equal to the one being saved', [{ bio: 'x' }, { bio: 'x' }], [{ bio: 'x' }]],
    ['a value set back to the saved one before it went out', [{ bio: 'x' }, { firstName: 'B' }, { firstName: 'Ana' }], [{ bio: 'x' }, { firstName: 'Ana' }]],
  ])('sends nothing for %s', async (_name, commits, expected) => {
    const { queue, sent, release } = heldSaves();
    for (const c of commits) void queue.commit(c);
    await release();
    await release();
    expect(sent).toEqual(expected);
  });

  it('reports a failed save with its message and still sends the changes queued behind it', async () => {
    const { queue, sent, failures, release } = heldSaves((c) => (c.firstName ? new Error('Name is taken') : null));
    void queue.commit({ firstName: 'Anna' });
    const settled = queue.commit({ bio: 'later' });
    await release();
    await release();
    await settled;
    expect(failures).toEqual(['Name is taken']);
    expect(sent).toEqual([{ firstName: 'Anna' }, { bio: 'later' }]);
    // Not saved, so sending the same name again is a change.
    void queue.commit({ firstName: 'Anna' });
    expect(sent).toHaveLength(3);
  });

  it('words a failure without a message as its own', async () => {
    const { queue, failures, release } = heldSaves(() => new Error(''));
    void queue.commit({ bio: 'x' });
    await release();
    expect(failures).toEqual(['Could not save your profile.']);
  });

  it('follows values from the service, so they are not sent back', async () => {
    const { queue, sent } = heldSaves();
    queue.follow({ bio: 'from elsewhere' });
    void queue.commit({ bio: 'from elsewhere' });
    expect(sent).toEqual([]);
  });
});
