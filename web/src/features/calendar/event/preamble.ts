// AI summaries often open by restating the meeting (its title, date and
// attendees, a "Summary" heading) which the page already shows around them.

const HEADER_WORDS = '(?:meeting name|meeting title|meeting|title|attendees?|participants?|date|time|when)';
const HEADER = new RegExp('^(?:\\*\\*|__)?\\s*' + HEADER_WORDS + '\\s*(?:(?:\\*\\*|__)\\s*:|:)', 'i');
const SUMMARY_HEADING = /^(?:ai\s+)?(?:meeting\s+)?summary\s*:?$/i;

function bare(line: string): string {
  return line
    .trim()
    .replace(/^#+\s*/, '')
    .replace(/^[-*•+]\s+/, '')
    .trim();
}

function unbold(line: string): string {
  const m = /^(\*\*|__)(.*)\1$/.exec(line);
  return (m ? m[2] : line).trim();
}

const isHeader = (line: string) => HEADER.test(bare(line));
const isSummaryHeading = (line: string) => SUMMARY_HEADING.test(unbold(bare(line)));
const comparable = (text: string) => text.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, ' ').trim();

function titleLike(lines: readonly string[], at: number): boolean {
  const line = lines[at].trim();
  if (/[.!?]$/.test(line)) return false;
  const next = lines.slice(at + 1).filter((l) => l.trim() !== '').slice(0, 6);
  return next.some(isHeader) && next.some(isSummaryHeading);
}

export function cleanSummaryPreamble(text: string, eventTitle: string | null | undefined): string {
  const lines = text.split(/\r?\n/);
  const title = comparable(eventTitle ?? '');
  let at = 0;
  while (at < lines.length) {
    const line = lines[at];
    const skip =
      line.trim() === '' ||
      isHeader(line) ||
      isSummaryHeading(line) ||
      (title !== '' && comparable(bare(line)) === title) ||
      titleLike(lines, at);
    if (!skip) break;
    at += 1;
  }
  while (at < lines.length && lines[at].trim() === '') at += 1;
  const rest = lines.slice(at).join('\n');
  return rest.trim() === '' ? text : rest;
}
