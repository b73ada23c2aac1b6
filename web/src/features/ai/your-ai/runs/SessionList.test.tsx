// @vitest-environment jsdom
import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { NOW, computer, event, question, run } from './fixtures.testkit.ts';
import { SessionList, type SessionListProps } from './SessionList.tsx';
import { listSessions, openQuestions } from './sessions.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let container: HTMLDivElement;
let root: Root;
beforeEach(() => {
  container = document.createElement('div');
  document.body.appendChild(container);
  root = createRoot(container);
});
afterEach(() => {
  act(() => root.unmount());
  container.remove();
});

const show = (props: SessionListProps) => act(() => root.render(<SessionList {...props} />));
const rows = () => [...container.querySelectorAll<HTMLButtonElement>('button.your-ai-session')];
const part = (row: Element, name: string) => row.querySelector('.your-ai-session__' + name)?.textContent;

describe('the session list', () => {
  const runs = [
    run('aprun_running', { createdAt: new Date(NOW - 1_000).toISOString(), goal: 'Tidy the docs' }),
    run('aprun_waiting', { status: 'WAITING', goal: 'Fix the build', questions: [question('q1', { runId: 'aprun_waiting' })] }),
  ];
  const details = { aprun_running: { events: [event(1, { kind: 'PROGRESS', summary: 'Reading files' })], questions: [] } };
  const sessions = listSessions({ runs, recorded: [], details }, { now: NOW, computers: [computer('inst_here', 'Laptop')], thisDevice: 'inst_here' });

  it('lists the waiting session first with "Needs you", the running one with its progress, and the count waiting', () => {
    show({ sessions, waitingOnYou: openQuestions(runs, details).length });
    expect(container.querySelector('[role="status"]')?.textContent).toBe('1 waiting on you');
    expect(rows().map((r) => [part(r, 'name'), part(r, 'badge'), part(r, 'line'), r.dataset.attention ?? null])).toEqual([
      ['Fix the build', 'Needs you', 'Waiting on you', 'true'],
      ['Tidy the docs', 'Working', 'Reading files', null],
    ]);
    expect(part(rows()[1], 'where')).toBe('Claude Code · Laptop · 1m ago');
  });

  it('opens the chosen session, marks the selected one, and shows a load error above the rows', () => {
    const onOpen = vi.fn();
    show({ sessions, waitingOnYou: 0, onOpen, selectedId: 'aprun_running', error: 'Network down' });
    expect(container.querySelector('[role="status"]')).toBeNull();
    expect(container.querySelector('[role="alert"]')?.textContent).toBe('Network down');
    act(() => rows()[1].click());
    expect(onOpen).toHaveBeenCalledWith(expect.objectContaining({ id: 'aprun_running' }));
    expect(rows().map((r) => r.getAttribute('aria-current'))).toEqual([null, 'true']);
  });
});
