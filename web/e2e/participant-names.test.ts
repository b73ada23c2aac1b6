// In the application against the stand-in: a message author's name in a
// tarvel's chat opens the participant drawer on that member, read once.
import { describe, expect, it } from 'vitest';
import { buildApplication, useStandinApplication } from './standin-application.ts';

const ACCOUNT = {
  email: 'ada@example.test',
  password: 'correct horse battery',
  workspace: 'acme',
  user: { id: 'user_ada', displayName: 'Ada Lovelace' },
  account: { id: 'acct_acme', kind: 'team' },
};
const TARVEL = 'tarvel_launch';

const env = useStandinApplication({ account: ACCOUNT, build: buildApplication() });

describe('names in chat', () => {
  it('opens "User Profile" on the author whose name is clicked', async () => {
    await env.standin.control('POST', 'tarvel-page/tarvels', {
      tarvels: [{ id: TARVEL, name: 'launch', routeName: 'launch', displayName: 'Launch', visibility: 'ACCOUNT', isMember: true, isProtected: false }],
    });
    await env.standin.control('POST', 'tarvel-chat/viewer', { viewer: { id: ACCOUNT.user.id, displayName: ACCOUNT.user.displayName } });
    await env.standin.control('POST', 'tarvel-chat/messages', {
      tarvelId: TARVEL,
      messages: [
        {
          id: 'tmsg_1',
          type: 'user_message',
          createdAt: '2026-07-14T09:00:00.000Z',
          actorUserId: 'user_bo',
          actor: { id: 'user_bo', displayName: 'Bo Brant' },
          payload: { content: 'Ready for launch' },
          replyCount: 0,
          attachments: [],
          reactions: [],
        },
      ],
    });
    await env.standin.control('POST', 'participants/seed', { users: [{ id: 'user_bo', displayName: 'Bo Brant', bio: 'Runs the press desk.', presenceStatus: 'online' }] });

    const shell = await env.application();
    const page = await shell.open('main', '/acme/tarvels/launch');
    await page.locator('#login-tab-signin').click();
    await page.locator('#login-email').fill(ACCOUNT.email);
    await page.locator('#login-email').press('Enter');
    await page.locator('#login-password').fill(ACCOUNT.password);
    await page.locator('#login-password').press('Enter');
    const row = page.locator('[role="log"] [data-message-id="tmsg_1"]');
    await row.waitFor({ timeout: 30_000 });

    await row.getByRole('button', { name: 'Bo Brant' }).click();
    const drawer = page.getByRole('dialog', { name: 'User Profile' });
    await drawer.getByText('Runs the press desk.').waitFor();
    await drawer.getByText('Active now').waitFor();
    const reads = (await env.standin.control<{ calls: { operationName: string; id: string }[] }>('GET', 'participants/state')).calls;
    expect(reads).toEqual([{ operationName: 'UserDrawerContextUserQuery', id: 'user_bo' }]);
  });
});
