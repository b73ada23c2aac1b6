// The retro card's heading and state, and the older summary documents as
// they are shown: their sections on lines of their own, chatter dropped.
import { format } from 'date-fns';

export interface RetroStateLike {
  freshness?: string | null;
  isFinal?: boolean | null;
  cleanupStatus?: string | null;
  cleanupRetryable?: boolean | null;
  current?: { revision: number; publishedAt?: string | null } | null;
}

export const MISSING_RETRO_TITLE = 'Missing canonical retro';
export const MISSING_RETRO_TEXT =
  'No canonical retro has been committed yet. Agent cleanup or the settled-session fallback will write one from the complete AI session evidence before final closure.';
export const CLEANUP_RETRYABLE = 'Fallback cleanup failed and remains retryable';

export type Freshness = 'CURRENT' | 'STALE' | 'MISSING';

export function freshnessOf(state: RetroStateLike | null | undefined): Freshness {
  const value = state?.freshness;
  return value === 'CURRENT' || value === 'STALE' ? value : 'MISSING';
}

const day = (iso: string | null | undefined) => (iso && Number.isFinite(Date.parse(iso)) ? format(new Date(iso), 'MMM d, yyyy') : '');

export function retroTitle(state: RetroStateLike | null | undefined): string {
  const current = state?.current;
  if (!current || freshnessOf(state) === 'MISSING') return MISSING_RETRO_TITLE;
  const kind = freshnessOf(state) === 'STALE' ? 'Stale' : state?.isFinal ? 'Final' : 'Provisional';
  return `${kind} · revision ${current.revision} · ${day(current.publishedAt)}`;
}

export const publishedTitle = (publishedAt: string | null | undefined) => `Published ${day(publishedAt)}`;
export const legacySummaryTitle = (updatedAt: string | null | undefined) => `Legacy summary · Updated ${day(updatedAt)}`;

export function cleanupLine(state: RetroStateLike | null | undefined): string | null {
  return state?.cleanupStatus === 'FAILED' && state.cleanupRetryable ? CLEANUP_RETRYABLE : null;
}

const SECTIONS = ['Outcome', 'Key Changes And Decisions', 'Useful Context For Future Work', 'Artifacts And References', 'Follow-ups, Risks, Or Open Questions'];
const escape = (text: string) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const SECTION = new RegExp(`\\s*(?:#{1,6}\\s*)?(${SECTIONS.map(escape).join('|')})\\s*:?\\s*(?=\\S|$)`, 'g');
const CHATTER = /^(if you want|i can|let me know|would you like)/i;

export function normaliseSummary(content: string, title: string | null | undefined): string {
  let text = content.replace(/\r\n?/g, '\n');
  // Each section heading on a line of its own, as a level-2 heading.
  text = text.replace(SECTION, (_m, name: string) => `\n\n## ${name}\n\n`);
  // Headings and list markers run into the text start a line.
  text = text.replace(/([^\n])\s+(#{1,6} )/g, '$1\n\n$2').replace(/([.!?:])\s+([-*] |\d+\. )(?=\S)/g, '$1\n$2');
  let lines = text.split('\n');
  // A heading repeated at once collapses into one.
  lines = lines.filter((line, i) => !(line.startsWith('## ') && lines.slice(0, i).reverse().find((l) => l.trim() !== '') === line));
  const first = lines.findIndex((l) => l.trim() !== '');
  if (first >= 0) {
    const head = lines[first].trim().replace(/^#+\s*/, '').toLowerCase();
    if ((title && head === title.trim().toLowerCase()) || head === 'workstream summary' || head.startsWith('summary:') || head.startsWith('workstream report:')) lines.splice(first, 1);
  }
  let paragraphs = lines.join('\n').split(/\n\s*\n/).map((p) => p.trim()).filter((p) => p !== '');
  while (paragraphs.length > 0 && CHATTER.test(paragraphs[paragraphs.length - 1])) paragraphs = paragraphs.slice(0, -1);
  if (paragraphs.length === 0 || paragraphs[0] !== '## Outcome') paragraphs = ['## Outcome', ...paragraphs];
  return paragraphs.join('\n\n');
}
