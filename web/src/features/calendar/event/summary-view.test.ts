import { describe, expect, it } from 'vitest';
import { firstTab, summaryFace, SUMMARY_TEXTS } from './summary-view.ts';
import type { Summary, Transcript } from './types.ts';

const NOW = Date.parse('2026-03-10T12:00:00Z');
const ago = (seconds: number) => new Date(NOW - seconds * 1000).toISOString();

function record(status: string, summary: Partial<Summary> | null): Transcript {
  return {
    id: 'cal_tx_1',
    status,
    timeline: [],
    summary: summary && { topics: [], actionItems: [], highlights: [], references: [], ...summary },
  };
}

describe('summaryFace', () => {
  it.each([
    ['failed without content', record('failed', { status: 'ready' }), { face: 'message', text: SUMMARY_TEXTS.failed, finalize: false }],
    ['failed with a text still shows it', record('FAILED', { status: 'ready', text: 'Done.' }), { face: 'summary' }],
    ['no content, spelt loosely', record('No-Content', null), { face: 'message', text: SUMMARY_TEXTS.noContent, finalize: false }],
    ['recording with the summary pending', record('recording', { status: 'pending' }), { face: 'message', text: SUMMARY_TEXTS.recording, finalize: true }],
    ['processing with an unknown summary status', record('processing', { status: 'queued' }), { face: 'message', text: SUMMARY_TEXTS.processing, finalize: true }],
    ['generating', record('ready', { status: 'generating', text: 'old' }), { face: 'message', text: SUMMARY_TEXTS.generating, finalize: false }],
    ['summary failed', record('ready', { status: 'failed' }), { face: 'message', text: SUMMARY_TEXTS.summaryFailed, finalize: false }],
    ['ready, enrichment pending 200 s ago', record('ready', { status: 'ready', text: 'Done.', enrichmentStatus: 'pending', generatedAt: ago(200) }), { face: 'summary' }],
    ['ready, enrichment running 100 s ago', record('ready', { status: 'ready', text: 'Done.', enrichmentStatus: 'running', generatedAt: ago(100) }), { face: 'finishing', until: NOW + 80_000 }],
    ['ready, enrichment pending, no time: from the opening', record('ready', { status: 'ready', text: 'Done.', enrichmentStatus: 'pending' }), { face: 'finishing', until: NOW - 10_000 + 180_000 }],
    ['ready with topics only', record('ready', { status: 'ready', topics: [{ id: 't', references: [] }] }), { face: 'summary' }],
    ['ready, nothing at all', record('ready', { status: 'ready' }), { face: 'message', text: SUMMARY_TEXTS.none, finalize: true }],
  ])('%s', (_name, rec, expected) => {
    expect(summaryFace(rec, NOW, NOW - 10_000)).toEqual(expected);
  });
});

describe('firstTab', () => {
  it.each([
    [record('ready', { status: 'ready' }), 'summary'],
    [record('recording', { status: 'pending', text: 'draft' }), 'summary'],
    [record('recording', { status: 'pending' }), 'transcript'],
    [record('ready', null), 'transcript'],
  ] as const)('%#', (rec, tab) => expect(firstTab(rec)).toBe(tab));
});
