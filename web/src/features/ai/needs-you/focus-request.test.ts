// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { peekNeedsYouFocus, requestNeedsYouFocus, subscribeNeedsYouFocus, takeNeedsYouFocus } from './focus-request.ts';

describe('the focus request slot', () => {
  it('holds the latest request, counts its id up, and is cleared by the one who takes it', () => {
    const heard: (string | undefined)[] = [];
    const stop = subscribeNeedsYouFocus(() => heard.push(peekNeedsYouFocus()?.rowId));
    const first = requestNeedsYouFocus('problem:a');
    const second = requestNeedsYouFocus('cta_1');
    expect(second.requestId).toBe(first.requestId + 1);
    expect(takeNeedsYouFocus()).toEqual(second);
    expect(takeNeedsYouFocus()).toBeNull();
    stop();
    requestNeedsYouFocus('later');
    expect(heard).toEqual(['problem:a', 'cta_1']);
    takeNeedsYouFocus();
  });
});
