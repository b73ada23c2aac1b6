import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { EntityHoverCard } from './EntityHoverCard';
import { HoverCardProvider } from './HoverCardProvider';
import { PersonAvatar } from './PersonAvatar';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;

beforeEach(() => {
  vi.useFakeTimers();
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});

afterEach(() => {
  act(() => root.unmount());
  host.remove();
  document.body.innerHTML = '';
  vi.useRealTimers();
});

const render = (node: React.ReactNode) => act(() => root.render(node));

describe('person avatar picture', () => {
  it('asks for a failing picture three times in all, then shows initials', () => {
    const asked: string[] = [];
    render(<PersonAvatar entity={{ id: 'user_1', displayName: 'Ada Lovelace', avatarUrl: 'http://localhost:9/ada.png' }} />);
    const fail = () => {
      const img = host.querySelector('img')!;
      asked.push(img.getAttribute('src')!);
      act(() => void img.dispatchEvent(new Event('error')));
    };
    fail();
    act(() => void vi.advanceTimersByTime(1_999));
    expect(asked).toHaveLength(1);
    act(() => void vi.advanceTimersByTime(1));
    fail();
    act(() => void vi.advanceTimersByTime(8_000));
    fail();
    act(() => void vi.advanceTimersByTime(60_000));
    expect(asked).toHaveLength(3);
    expect(host.querySelector('img')).toBeNull();
    expect(host.querySelector('[data-slot="avatar-initials"]')!.textContent).toBe('AL');
    expect(host.querySelector('[data-slot="avatar"]')!.getAttribute('aria-label')).toBe('Avatar for Ada Lovelace');
  });

  it('shows the picture once it loads', () => {
    render(<PersonAvatar entity={{ id: 'user_1', displayName: 'Ada', avatarUrl: 'http://localhost:9/ada.png' }} showPresence livePresence="away" />);
    act(() => void host.querySelector('img')!.dispatchEvent(new Event('load')));
    expect(host.querySelector('[data-slot="avatar-initials"]')).toBeNull();
    expect(host.querySelector('[data-slot="avatar"]')!.getAttribute('aria-label')).toBe('Avatar for Ada, status: away');
  });

  it('draws an agent as its icon', () => {
    render(<PersonAvatar entity={{ id: 'agent_1', name: 'Helper', icon: 'rocket', iconColor: 'red' }} />);
    const avatar = host.querySelector('[data-slot="avatar"]')!;
    expect(avatar.getAttribute('data-kind')).toBe('agent');
    expect(avatar.getAttribute('aria-label')).toBe('AI avatar for Helper');
  });
});

describe('hover card', () => {
  const hover = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent('pointerover', { bubbles: true })));
  const unhover = (el: Element) => act(() => void el.dispatchEvent(new MouseEvent('pointerout', { bubbles: true })));
  const card = () => document.body.querySelector('[data-slot="hover-card-content"]');

  it('opens after 300 ms and a second hover sends no request', async () => {
    const user = vi.fn(async (id: string) => ({ id, displayName: 'Ada Lovelace', bio: 'Engine notes' }));
    render(
      <HoverCardProvider fetchers={{ User: user }}>
        <EntityHoverCard id="user_1">
          <span id="first">Ada</span>
        </EntityHoverCard>
        <EntityHoverCard id="user_1">
          <span id="second">Ada again</span>
        </EntityHoverCard>
      </HoverCardProvider>,
    );
    const first = host.querySelector('#first')!;
    hover(first);
    expect(user).toHaveBeenCalledTimes(1);
    await act(async () => void vi.advanceTimersByTime(299));
    expect(card()).toBeNull();
    await act(async () => void vi.advanceTimersByTime(1));
    expect(card()!.textContent).toContain('Engine notes');
    unhover(first);
    await act(async () => void vi.advanceTimersByTime(199));
    expect(card()).not.toBeNull();
    await act(async () => void vi.advanceTimersByTime(1));
    expect(card()).toBeNull();

    hover(host.querySelector('#second')!);
    await act(async () => void vi.advanceTimersByTime(300));
    expect(card()!.textContent).toContain('Ada Lovelace');
    expect(user).toHaveBeenCalledTimes(1);
  });

  it('shows the type\'s not-found line when nothing is found', async () => {
    render(
      <HoverCardProvider fetchers={{ EmailUser: async () => null }}>
        <EntityHoverCard id="euser_1">
          <span id="t">someone</span>
        </EntityHoverCard>
      </HoverCardProvider>,
    );
    hover(host.querySelector('#t')!);
    await act(async () => void vi.advanceTimersByTime(300));
    expect(card()!.textContent).toBe('Email user not found');
  });
});
