// Who is typing where. A typing event holds its person until one saying they
// stopped, or until 5,000 ms pass without another; the viewer's own events
// never list them.

export const TYPING_EXPIRY_MS = 5_000;
export const SOMEONE = 'Someone';

export interface TypingEvent {
  userId: string;
  displayName?: string | null;
  isTyping: boolean;
  threadRootMessageId?: string | null;
}

export interface Typer {
  userId: string;
  displayName: string | null;
  // Null for the tarvel's main chat.
  threadRootMessageId: string | null;
  expiresAt: number;
}

// In the order people started typing.
export type TypingState = readonly Typer[];

const sameSpot = (typer: Typer, userId: string, root: string | null) => typer.userId === userId && typer.threadRootMessageId === root;

export function applyTypingEvent(state: TypingState, event: TypingEvent, now: number, viewerId: string | null): TypingState {
  if (!event.userId || event.userId === viewerId) return state;
  const root = event.threadRootMessageId ?? null;
  const index = state.findIndex((t) => sameSpot(t, event.userId, root));
  if (!event.isTyping) return index < 0 ? state : state.filter((_, i) => i !== index);
  const typer: Typer = {
    userId: event.userId,
    displayName: event.displayName ?? (index >= 0 ? state[index].displayName : null),
    threadRootMessageId: root,
    expiresAt: now + TYPING_EXPIRY_MS,
  };
  return index < 0 ? [...state, typer] : state.map((t, i) => (i === index ? typer : t));
}

export function withoutExpired(state: TypingState, now: number): TypingState {
  const live = state.filter((t) => t.expiresAt > now);
  return live.length === state.length ? state : live;
}

// When the next person stops counting as typing, if anyone is.
export function nextExpiry(state: TypingState): number | null {
  return state.length === 0 ? null : Math.min(...state.map((t) => t.expiresAt));
}

export function typersIn(state: TypingState, threadRootMessageId: string | null, now: number): Typer[] {
  return state.filter((t) => t.threadRootMessageId === threadRootMessageId && t.expiresAt > now);
}

export function typingText(typers: readonly Pick<Typer, 'displayName'>[]): string | null {
  const names = typers.map((t) => (t.displayName && t.displayName.trim() !== '' ? t.displayName : SOMEONE));
  switch (names.length) {
    case 0:
      return null;
    case 1:
      return `${names[0]} is typing`;
    case 2:
      return `${names[0]} and ${names[1]} are typing`;
    case 3:
      return `${names[0]}, ${names[1]}, and ${names[2]} are typing`;
    default:
      return `${names[0]}, ${names[1]}, and ${names.length - 2} others are typing`;
  }
}
