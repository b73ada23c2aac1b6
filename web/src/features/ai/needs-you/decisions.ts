// Inline decisions and review findings: when a decision is answered in its
// row, what the reason field asks, what the answer sends; and the texts of a
// review finding and its override.
import { formatDistanceStrict } from 'date-fns';

export interface DecisionOption {
  id: string;
  label: string;
  reason: string;
}

export interface Decision {
  id: string;
  tarvelId: string;
  raiserLabel: string | null;
  createdAt: string;
  closesAt: string | null;
  viewerCanAnswer: boolean;
  options: readonly DecisionOption[];
  fields: readonly { id: string; kind: string; label: string; required: boolean }[];
  answer: { optionId: string; optionLabel: string; reason: string | null } | null;
}

export const MIN_REASON = 10;
export const ANSWER_FAILED = 'Couldn’t save the answer.';

export function isInlineDecision(d: Decision): boolean {
  const labels = d.options.reduce((n, o) => n + o.label.length, 0);
  return d.viewerCanAnswer && d.options.length <= 3 && labels <= 26 && !d.fields.some((f) => f.kind !== 'checkbox' && f.required);
}

export function reasonPrompt(option: DecisionOption): string | null {
  if (option.reason === 'required') return `Why ${option.label}? (${MIN_REASON}+ characters)`;
  if (option.reason === 'optional') return `Why ${option.label}? (optional)`;
  return null;
}

export function canSubmitReason(option: DecisionOption, reason: string): boolean {
  return option.reason !== 'required' || reason.trim().length >= MIN_REASON;
}

export function answerInput(d: Decision, option: DecisionOption, reason: string) {
  return {
    tarvelId: d.tarvelId,
    decisionId: d.id,
    optionId: option.id,
    reason: option.reason === 'none' ? null : reason.trim() || null,
    checkboxes: d.fields.filter((f) => f.kind === 'checkbox').map((f) => ({ fieldId: f.id, checked: false })),
  };
}

export function decisionSubtitle(d: Decision | null, now: Date): string {
  if (!d) return 'Needs decision';
  const parts: string[] = [];
  if (d.raiserLabel) parts.push(d.raiserLabel);
  const created = Date.parse(d.createdAt);
  if (Number.isFinite(created)) parts.push(formatDistanceStrict(created, now) + ' ago');
  const closes = d.closesAt ? Date.parse(d.closesAt) : NaN;
  if (Number.isFinite(closes) && closes > now.getTime()) parts.push('closes in ' + formatDistanceStrict(closes, now));
  return parts.join(' · ');
}

export interface ReviewFinding {
  repository: string;
  prNumber: number;
  headSha: string;
  findingNumber: number;
  status: string;
  decidedByName: string | null;
}

export const REVIEW_REASON_MIN = 10;
export const REVIEW_REASON_MAX = 2_000;

export function findingHeader(f: ReviewFinding): string {
  return `${f.repository} · PR #${f.prNumber} · head ${f.headSha.slice(0, 7)} · finding ${f.findingNumber}`;
}

export function findingDecided(f: ReviewFinding): string | null {
  const word = f.status === 'declined' ? 'Declined' : f.status === 'overridden' ? 'Overridden' : null;
  if (!word) return null;
  return word + (f.decidedByName ? ` by ${f.decidedByName}` : '') + '.';
}

export function overrideNote(coverRule: boolean): string {
  return 'This head only' + (coverRule ? ', plus later pushes for this rule' : '') + '. Every other check still runs.';
}

export function reviewReasonValid(reason: string): boolean {
  const n = reason.trim().length;
  return n >= REVIEW_REASON_MIN && n <= REVIEW_REASON_MAX;
}

export const REVIEW_RESULTS = {
  GRANT: 'Overridden. Re-run the review job to release CI.',
  DECLINE: 'Declined. The finding still blocks.',
} as const;
