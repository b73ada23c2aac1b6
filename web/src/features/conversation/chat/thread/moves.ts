// Moving a message into a thread or back to the main list: the message is
// marked while the service works, and takes the answered copy, or drops the
// mark again when the move fails (logged, as nothing else breaks).
import type { Message } from '@features/conversation/message-content/index.ts';
import { UNTHREAD_FAILED_LOG } from '../actions/rules.ts';
import type { ThreadOperations } from './operations.ts';

export const MOVE_TO_THREAD_FAILED_LOG = 'Failed to move message to thread';
export const REMOVE_FROM_THREAD_FAILED_LOG = UNTHREAD_FAILED_LOG;

export type MoveTarget = { kind: 'thread'; rootMessageId: string } | { kind: 'main' };

export async function moveMessage(
  message: Message,
  target: MoveTarget,
  operations: Pick<ThreadOperations, 'moveToThread' | 'removeFromThread'>,
  update: (message: Message) => void,
): Promise<boolean> {
  if (target.kind === 'thread' && (target.rootMessageId === message.id || target.rootMessageId === message.parentMessageId)) return false;
  if (target.kind === 'main' && !message.parentMessageId) return false;
  update({ ...message, _movingToThread: true });
  try {
    const moved = target.kind === 'thread' ? await operations.moveToThread(message.id, target.rootMessageId) : await operations.removeFromThread(message.id);
    update(moved ? { ...moved, _movingToThread: false } : { ...message, _movingToThread: false });
    return moved !== null;
  } catch (error) {
    console.error(target.kind === 'thread' ? MOVE_TO_THREAD_FAILED_LOG : REMOVE_FROM_THREAD_FAILED_LOG, error);
    update({ ...message, _movingToThread: false });
    return false;
  }
}
