import { act } from 'react';
import { createRoot, type Root } from 'react-dom/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { SessionRecords } from './DetailSections.tsx';
import type { AiActivityServices, WorkstreamDetail } from './services.ts';
import type { SessionEvent, SessionEventsPage } from './sessions.ts';

(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

let root: Root;
let host: HTMLDivElement;
beforeEach(() => {
  host = document.createElement('div');
  document.body.append(host);
  root = createRoot(host);
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
});

const event = (seq: number): SessionEvent => ({ id: 'e' + seq, seq, kind: 'USER_MESSAGE', role: 'USER', toolCallId: null, summary: 'step ' + seq, occurredAt: '2026-12-16T12:00:00Z' });
const detail = (transcript: string | null) =>
  ({
    sessionRecords: [
      {
        id: 'asr_1',
        runtime: 'CLAUDE_CODE',
        runtimeLabel: 'Claude Code',
        model: null,
        rawTranscriptDownloadUrl: transcript,
        events: { pageInfo: { hasPreviousPage: true, hasNextPage: false, startCursor: 'c3', endCursor: 'c4' }, nodes: [event(3), event(4)] },
      },
    ],
  }) as unknown as WorkstreamDetail;

function services(pages: (SessionEventsPage | Error)[]) {
  const sessionEvents = vi.fn(async () => {
    const next = pages.shift()!;
    if (next instanceof Error) throw next;
    return next;
  });
  const downloadTranscript = vi.fn(async () => {});
  return { fake: { sessionEvents, downloadTranscript } as unknown as AiActivityServices, sessionEvents, downloadTranscript };
}

const button = (name: string) => [...host.querySelectorAll('button')].find((b) => b.textContent === name);
const shown = () => [...host.querySelectorAll('[aria-label="Session events"] li')].map((li) => li.textContent);
const settle = () => act(async () => {});

describe('a recorded session', () => {
  it('adds older pages before the newest one until there are none, each event once', async () => {
    const s = services([{ nodes: [event(1), event(2), event(3)], hasPreviousPage: false, startCursor: 'c1' }]);
    act(() => root.render(<SessionRecords w={detail(null)} services={s.fake} />));
    act(() => button('Show events')!.click());
    expect(shown()).toEqual(['step 3', 'step 4']);
    act(() => button('Load older events')!.click());
    await settle();
    expect(s.sessionEvents).toHaveBeenCalledWith('asr_1', 'c3');
    expect(shown()).toEqual(['step 1', 'step 2', 'step 3', 'step 4']);
    expect(button('Load older events')).toBeUndefined();
  });

  it('says when a page of events is unavailable, and keeps what it shows', async () => {
    const s = services([new Error('Session events are unavailable.')]);
    act(() => root.render(<SessionRecords w={detail(null)} services={s.fake} />));
    act(() => button('Show events')!.click());
    act(() => button('Load older events')!.click());
    await settle();
    expect(host.querySelector('[role="alert"]')?.textContent).toBe('Session events are unavailable.');
    expect(shown()).toEqual(['step 3', 'step 4']);
  });

  it.each<[string, string | null, 'button' | 'text' | 'none']>([
    ['a web address', 'https://api.tarvels.test/transcripts/asr_1', 'button'],
    ['another scheme', 'javascript:alert(1)', 'text'],
    ['no address', null, 'none'],
  ])('offers the transcript at %s as %s', (_name, address, offered) => {
    const s = services([]);
    act(() => root.render(<SessionRecords w={detail(address)} services={s.fake} />));
    const download = button('Download transcript');
    expect(download ? 'button' : host.textContent?.includes(address ?? '\u0000') ? 'text' : 'none').toBe(offered);
    download?.click();
    if (download) expect(s.downloadTranscript).toHaveBeenCalledWith('asr_1', address);
  });
});
