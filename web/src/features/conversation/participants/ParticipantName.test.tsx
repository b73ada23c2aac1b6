import { act, createElement, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { MemoryRouter } from 'react-router';
import { describe, expect, it } from 'vitest';
import { ParticipantDrawerProvider, ParticipantName, useParticipantDrawer, type ParticipantDrawerValue } from './ParticipantDrawer.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

function render(node: ReactNode): HTMLElement {
  const host = document.createElement('div');
  document.body.append(host);
  act(() => createRoot(host).render(createElement(MemoryRouter, null, node)));
  return host;
}

describe('a participant’s name', () => {
  it.each([
    ['a member under a drawer', 'user_1', true, 'BUTTON'],
    ['a guest under a drawer', 'guest:tmsg_1', true, 'SPAN'],
    ['an agent under a drawer', 'agent_1', true, 'SPAN'],
    ['a member with no drawer mounted', 'user_1', false, 'SPAN'],
  ])('is %s: %s', (_, id, mounted, tag) => {
    const name = createElement(ParticipantName, { id, className: 'author', children: 'Ada' });
    const host = render(mounted ? createElement(ParticipantDrawerProvider, { viewerId: null, workspace: 'acme' }, name) : name);
    expect(host.querySelector('.author')?.tagName).toBe(tag);
  });

  it('opens the drawer on the member it names', () => {
    let drawer: ParticipantDrawerValue | null = null;
    function Probe() {
      drawer = useParticipantDrawer();
      return null;
    }
    const host = render(createElement(ParticipantDrawerProvider, { viewerId: 'user_me', workspace: 'acme' }, createElement(Probe), createElement(ParticipantName, { id: 'user_1', className: 'author', children: 'Ada' })));
    expect(drawer!.isOpen).toBe(false);
    act(() => (host.querySelector('.author') as HTMLButtonElement).click());
    expect([drawer!.isOpen, drawer!.currentParticipantId, drawer!.participantType]).toEqual([true, 'user_1', 'User']);
    act(() => drawer!.closeDrawer());
    expect([drawer!.isOpen, drawer!.currentParticipantId]).toEqual([false, null]);
  });
});
