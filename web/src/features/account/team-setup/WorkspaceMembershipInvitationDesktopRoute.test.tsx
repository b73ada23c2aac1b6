import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { MemoryRouter, Route, Routes, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { WorkspaceMembershipInvitationDesktopRoute } from './WorkspaceMembershipInvitationDesktopRoute.tsx';
import { TeamSetupServiceContext, type InvitationAcceptAnswer, type InvitationPreview, type TeamSetupService } from './services.ts';

const auth = vi.hoisted(() => ({
  isAuthenticated: true,
  workspace: 'ada-space' as string | null,
  installAuthentication: (async () => ({ status: 'success' })) as (token: string, workspace: string) => Promise<{ status: string; error?: string }>,
}));
const opened = vi.hoisted(() => [] as string[]);
vi.mock(import('@data/session/index.ts'), async (importOriginal) => ({
  ...(await importOriginal()),
  useDesktopAuth: () => auth as never,
  openInBrowser: async (url: string) => void opened.push(url),
}));

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  opened.length = 0;
  Object.assign(auth, { isAuthenticated: true, workspace: 'ada-space', installAuthentication: vi.fn(async () => ({ status: 'success' })) });
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const settle = () => act(async () => void (await new Promise((resolve) => setTimeout(resolve, 0))));
const button = (label: string) => [...host.querySelectorAll('button')].find((b) => b.textContent?.trim() === label);
const text = () => host.textContent ?? '';
const where = () => host.querySelector('[data-where]')?.getAttribute('data-where');

const PREVIEW: InvitationPreview = {
  invitation: { mode: 'email', maskedInvitedEmail: 'a••@acme.test', businessName: 'Acme', expiresAt: null },
  viewerEmail: 'ada@example.test',
};

function Where() {
  const location = useLocation();
  return <p data-where={location.pathname + location.search} />;
}

async function mount(preview: InvitationPreview, accept?: TeamSetupService['acceptInvitation']) {
  const service = {
    previewInvitation: vi.fn(async (_token: string, onAnswer: (p: InvitationPreview) => void) => onAnswer(preview)),
    acceptInvitation: accept ?? vi.fn(async (): Promise<InvitationAcceptAnswer> => ({ status: 'joined', token: 'tok', workspace: 'acme', destinationPath: '/acme/tarvels/launch' })),
  } as unknown as TeamSetupService;
  act(() =>
    root.render(
      <MemoryRouter initialEntries={['/join/inv_1']}>
        <TeamSetupServiceContext.Provider value={service}>
          <Routes>
            <Route path="/join/:token" element={<WorkspaceMembershipInvitationDesktopRoute />} />
            <Route path="*" element={<Where />} />
          </Routes>
        </TeamSetupServiceContext.Provider>
      </MemoryRouter>,
    ),
  );
  await settle();
  return service;
}

describe('an invitation', () => {
  it('that is gone says so', async () => {
    await mount({ invitation: null, viewerEmail: null });
    expect(text()).toBe('This invitation is invalid or expired.');
  });

  it('signed out offers sign-in coming back here, or the browser’s e-mail sign-up with the token', async () => {
    auth.isAuthenticated = false;
    await mount({ ...PREVIEW, viewerEmail: null });
    expect(text()).toContain('This invitation was sent to a••@acme.test. Sign in with that address to continue.');
    expect(button('Join team')).toBeUndefined();
    act(() => button('Continue with email')!.click());
    await settle();
    expect(opened).toEqual(['https://tarvels.app/signup-password?invitationToken=inv_1']);
    act(() => button('Continue with Google or Slack')!.click());
    expect(where()).toBe('/login?redirect=%2Fjoin%2Finv_1');
  });

  it('joined installs the team’s token and goes to the answered page', async () => {
    const service = await mount(PREVIEW);
    act(() => button('Join team')!.click());
    await settle();
    expect(service.acceptInvitation).toHaveBeenCalledWith('inv_1');
    expect(auth.installAuthentication).toHaveBeenCalledWith('tok', 'acme');
    expect(where()).toBe('/acme/tarvels/launch');
  });

  it.each<[string, TeamSetupService['acceptInvitation'], Partial<typeof auth>, string]>([
    ['a refusal shows the service’s message', async () => Promise.reject(new Error('This invitation was revoked.')), {}, 'Invitation not acceptedThis invitation was revoked.'],
    ['an answer without a workspace', async () => ({ status: 'joined', token: 'tok', workspace: null, destinationPath: null }), {}, 'Invitation not acceptedThe invitation could not be accepted.'],
    ['an answer without a token', async () => ({ status: 'joined', token: null, workspace: 'acme', destinationPath: null }), {}, 'The team session could not be created.'],
    ['a session not installed', async () => ({ status: 'joined', token: 'tok', workspace: 'acme', destinationPath: null }), { installAuthentication: async () => ({ status: 'offline', error: '' }) }, 'The team session could not be installed.'],
  ])('stays when %s', async (_case, accept, session, message) => {
    Object.assign(auth, session);
    await mount(PREVIEW, accept);
    act(() => button('Join team')!.click());
    await settle();
    expect(where()).toBeUndefined();
    expect(host.querySelector('[role="alert"]')?.textContent).toBe(message);
    expect(button('Join team')?.disabled).toBe(false);
  });
});
