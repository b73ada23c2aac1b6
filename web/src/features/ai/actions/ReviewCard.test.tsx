import { act, useEffect } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { afterEach, describe, expect, it } from 'vitest';
import { AiActionsProvider, useAiActions } from './AiActionsProvider.tsx';
import { actionRecord, reviewRecord } from './fixtures.testkit.ts';
import type { ExecuteAnswer } from './list.ts';
import { ReviewCard } from './ReviewCard.tsx';
import { AiActionsServicesContext, type AiActionsConnection } from './service.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(() => {
  document.body.innerHTML = '';
});

function services(execute: () => Promise<ExecuteAnswer>, detail: () => Promise<unknown> = async () => reviewRecord()): AiActionsConnection {
  return {
    list: async () => ({ nodes: [actionRecord()], pageInfo: { endCursor: null, hasNextPage: false }, totalCount: 1 }),
    detail,
    execute,
    watch: () => () => {},
  };
}

const settle = () => act(async () => {
  for (let i = 0; i < 5; i += 1) await new Promise((resolve) => setTimeout(resolve, 0));
});

function AppPage({ appId, onReload }: { appId: string; onReload: () => void }) {
  const { watchAppPage } = useAiActions();
  useEffect(() => watchAppPage(appId, onReload), [watchAppPage, appId, onReload]);
  return null;
}

async function mount(connection: AiActionsConnection, onAppReload: () => void = () => {}) {
  const root = document.createElement('div');
  document.body.append(root);
  await act(async () => {
    createRoot(root).render(
      <MemoryRouter>
        <AiActionsServicesContext.Provider value={connection}>
          <AiActionsProvider userId="usr_ada" workspace="acme">
            <ReviewCard actionId="aia_1" source="TARGET" />
            <AppPage appId="app_1" onReload={onAppReload} />
          </AiActionsProvider>
        </AiActionsServicesContext.Provider>
      </MemoryRouter>,
    );
  });
  await settle();
  const button = (name: string) => [...root.querySelectorAll('button')].find((b) => b.textContent === name);
  return { root, button };
}

describe('ReviewCard', () => {
  it('disables both buttons while deciding, then shows the outcome and takes the focus', async () => {
    let answer!: (value: ExecuteAnswer) => void;
    const { root, button } = await mount(services(() => new Promise((resolve) => (answer = resolve))));
    const approve = button('Approve and publish')!;
    approve.focus();
    await act(async () => approve.click());
    expect(button('Publishing…')!.disabled).toBe(true);
    expect(button('Decline')!.disabled).toBe(true);
    answer({ action: reviewRecord({ status: 'DECLINED', revision: 2 }), errors: [] });
    await settle();
    expect(root.textContent).toContain('Publication declined');
    expect(button('Approve and publish')).toBeUndefined();
    expect(document.activeElement).toBe(root.querySelector('[data-slot="ai-review"]'));
  });

  it.each([
    ['APPROVE', 'Approve and publish', 'COMPLETED', 1],
    ['DECLINE', 'Decline', 'DECLINED', 0],
  ])('after %s reloads the open page of that App only on approval', async (_, label, status, reloads) => {
    let reloaded = 0;
    const { button } = await mount(services(async () => ({ action: reviewRecord({ status, revision: 2 }), errors: [] })), () => (reloaded += 1));
    await act(async () => button(label)!.click());
    await settle();
    expect(reloaded).toBe(reloads);
  });

  it('keeps the service’s refusal beside the buttons, enabled again', async () => {
    const { root, button } = await mount(services(async () => ({ action: reviewRecord(), errors: [{ message: 'This AI action changed since you opened it.' }] })));
    await act(async () => button('Decline')!.click());
    await settle();
    expect(root.querySelector('[role="alert"]')!.textContent).toBe('This AI action changed since you opened it.');
    expect(button('Decline')!.disabled).toBe(false);
  });

  it.each([
    ['a review it cannot read', async () => reviewRecord({ manifestVersion: 1 }), 'The app publication manifest version was unrecognized'],
    ['a failed request', async () => Promise.reject(new Error('')), 'The exact app draft could not be loaded.'],
  ])('explains %s', async (_, detail, message) => {
    const { root } = await mount(services(async () => ({ action: null, errors: [] }), detail));
    expect(root.querySelector('[role="alert"]')!.textContent).toBe(message);
  });
});
