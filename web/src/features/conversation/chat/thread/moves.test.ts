// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { message } from '@features/conversation/message-content/messages.testkit.ts';
import type { Message } from '@features/conversation/message-content/index.ts';
import { moveMessage } from './moves.ts';

const root = 'tmsg_root';

describe('moving a message between threads', () => {
  it.each([
    ['into a thread', message({ id: 'tmsg_1' }), { kind: 'thread', rootMessageId: root } as const, 'moveToThread'],
    ['back to the main list', message({ id: 'tmsg_1', parentMessageId: root }), { kind: 'main' } as const, 'removeFromThread'],
  ])('%s marks the message until the answered copy arrives', async (_, start, target, operation) => {
    const answered = { ...start, parentMessageId: target.kind === 'thread' ? root : null };
    const operations = { moveToThread: vi.fn(async () => answered), removeFromThread: vi.fn(async () => answered) };
    const seen: Message[] = [];
    expect(await moveMessage(start, target, operations, (m) => seen.push(m))).toBe(true);
    expect(operations[operation as 'moveToThread']).toHaveBeenCalledTimes(1);
    expect(seen.map((m) => [m._movingToThread, m.parentMessageId])).toEqual([
      [true, start.parentMessageId],
      [false, answered.parentMessageId],
    ]);
  });

  it('logs a failed move and drops the mark', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const start = message({ id: 'tmsg_1' });
    const seen: Message[] = [];
    const operations = { moveToThread: vi.fn(async () => Promise.reject(new Error('offline'))), removeFromThread: vi.fn() };
    expect(await moveMessage(start, { kind: 'thread', rootMessageId: root }, operations, (m) => seen.push(m))).toBe(false);
    expect(error).toHaveBeenCalledWith('Failed to move message to thread', expect.any(Error));
    expect(seen.at(-1)).toEqual({ ...start, _movingToThread: false });
    error.mockRestore();
  });

  it.each([
    ['onto its own thread', message({ id: 'tmsg_1', parentMessageId: root }), { kind: 'thread', rootMessageId: root } as const],
    ['onto itself', message({ id: root }), { kind: 'thread', rootMessageId: root } as const],
    ['a root to the main list', message({ id: 'tmsg_1' }), { kind: 'main' } as const],
  ])('does nothing for a message dropped %s', async (_, start, target) => {
    const operations = { moveToThread: vi.fn(), removeFromThread: vi.fn() };
    const update = vi.fn();
    expect(await moveMessage(start, target, operations, update)).toBe(false);
    expect(update).not.toHaveBeenCalled();
  });
});
