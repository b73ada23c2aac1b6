// Which face the Summary tab shows for a record, first rule that applies.
import { enrichmentStatus, isLive, recordStatus, summaryStatus } from './record-status.ts';
import type { Transcript } from './types.ts';

export const FINISHING_WINDOW_MS = 180_000;

export type SummaryFace =
  | { face: 'message'; text: string; finalize: boolean }
  | { face: 'finishing'; until: number }
  | { face: 'summary' };

export const SUMMARY_TEXTS = {
  failed: 'Transcript generation failed.',
  noContent: 'No transcript content was captured.',
  processing: 'Transcript is being processed. The AI summary will be generated after the transcript is ready.',
  recording: 'Recording in progress. The AI summary will be generated once the recording ends.',
  generating: 'Generating summary…',
  summaryFailed: 'Summary generation failed.',
  none: 'No AI summary is available yet.',
} as const;

export function summaryText(record: Transcript): string {
  return (record.summary?.enrichedText || record.summary?.text || record.summaryText || '').trim();
}

export function hasSummaryContent(record: Transcript): boolean {
  const s = record.summary;
  return summaryText(record) !== '' || (s?.topics.length ?? 0) > 0 || (s?.actionItems.length ?? 0) > 0 || (s?.highlights.length ?? 0) > 0;
}

// `openedAt`: when the view opened, standing in for a missing generation time.
export function summaryFace(record: Transcript, now: number, openedAt: number): SummaryFace {
  const status = recordStatus(record.status);
  const summary = summaryStatus(record.summary?.status ?? record.summaryStatus);
  const content = hasSummaryContent(record);
  if (!content && status === 'failed') return { face: 'message', text: SUMMARY_TEXTS.failed, finalize: false };
  if (!content && status === 'no_content') return { face: 'message', text: SUMMARY_TEXTS.noContent, finalize: false };
  if (isLive(status) && summary === 'pending') {
    return { face: 'message', text: status === 'processing' ? SUMMARY_TEXTS.processing : SUMMARY_TEXTS.recording, finalize: true };
  }
  if (summary === 'generating') return { face: 'message', text: SUMMARY_TEXTS.generating, finalize: false };
  if (summary === 'failed') return { face: 'message', text: SUMMARY_TEXTS.summaryFailed, finalize: false };
  if (content && summary === 'ready') {
    const enrichment = enrichmentStatus(record.summary?.enrichmentStatus);
    if (enrichment === 'pending' || enrichment === 'running') {
      const generated = Date.parse(record.summary?.generatedAt ?? record.summaryGeneratedAt ?? '');
      const until = (Number.isNaN(generated) ? openedAt : generated) + FINISHING_WINDOW_MS;
      if (now < until) return { face: 'finishing', until };
    }
  }
  if (content) return { face: 'summary' };
  return { face: 'message', text: SUMMARY_TEXTS.none, finalize: true };
}

export const enriching = (record: Transcript): boolean => {
  const e = enrichmentStatus(record.summary?.enrichmentStatus);
  return e === 'pending' || e === 'running';
};

// "Summary" first when there is something to read there.
export function firstTab(record: Transcript): 'summary' | 'transcript' {
  return summaryStatus(record.summary?.status ?? record.summaryStatus) === 'ready' || summaryText(record) !== '' ? 'summary' : 'transcript';
}
