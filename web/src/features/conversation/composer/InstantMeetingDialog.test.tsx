import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { InstantMeetingDialog, type MeetingChoice } from './InstantMeetingDialog.tsx';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root | null = null;
afterEach(() => {
  act(() => root?.unmount());
  root = null;
  document.body.innerHTML = '';
});

function open(initial: MeetingChoice, clock: { now: Date }) {
  const onSubmit = vi.fn();
  const host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
  act(() => root!.render(<InstantMeetingDialog initial={initial} now={() => clock.now} onSubmit={onSubmit} onClose={() => undefined} />));
  const button = (name: string) => [...document.querySelectorAll('button')].find((b) => b.textContent === name) as HTMLButtonElement | undefined;
  const title = () => document.querySelector('input') as HTMLInputElement;
  return { onSubmit, button, title };
}

const type = (input: HTMLInputElement, value: string) =>
  act(() => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value')!.set!.call(input, value);
    input.dispatchEvent(new Event('input', { bubbles: true }));
  });

describe('the instant meeting dialog', () => {
  it('starts a meeting now under the typed title, or the default one', () => {
    const clock = { now: new Date(2026, 11, 16, 13, 30) };
    const dialog = open({ title: '', durationMinutes: 15, startAt: null }, clock);
    expect(dialog.title().value).toBe('Instant meeting');
    expect(document.body.textContent).toContain('Starts now');
    type(dialog.title(), '  ');
    act(() => dialog.button('Start meeting')!.click());
    expect(dialog.onSubmit).toHaveBeenCalledWith({ title: 'Instant meeting', durationMinutes: 15, startAt: null });
  });

  it('schedules the typed start, and refuses it once that time has passed', () => {
    const clock = { now: new Date(2026, 11, 16, 13, 30) };
    const dialog = open({ title: 'Standup', durationMinutes: 15, startAt: new Date(2026, 11, 16, 14, 0) }, clock);
    expect(dialog.button('Schedule meeting')!.disabled).toBe(false);
    clock.now = new Date(2026, 11, 16, 14, 5);
    type(dialog.title(), 'Standup!');
    expect(document.querySelector('[role="alert"]')?.textContent).toBe('That time has already passed — pick a later one');
    expect(dialog.button('Start meeting')!.disabled).toBe(true);
  });
});
