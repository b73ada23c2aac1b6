// What no person should read on a screen: words that are the program's own
// names for things rather than text written for people. Pure, so that the
// rules have a table of cases beside them; the tour hands it the words it
// found on a page.

// A word allowed on one screen, with the reason it is shown as it is.
export interface Exception {
  readonly pattern: RegExp;
  readonly why: string;
}

export interface WordProblem {
  readonly rule: 'raw-identifier' | 'raw-enumeration' | 'missing-value';
  readonly word: string;
}

// The service's object ids: a lower-case type prefix ending in "_", then
// the id's own letters ("user_mara", "tarvel_launch", "doc_Q7x2").
const OBJECT_ID = /^(?:user|tarvel|doc|ws|tdi|tpg|tpgr|file|msg|cal|mtg|mjr|dt|dtr|col|app|pub|theme|tat|scon|econ|wsch|acct|skill|bind|cpgd|req|err|tm|art|run|sess|wf|agent|conn|cta|inv)_[A-Za-z0-9_-]+$/;
// snake_case words: enumeration values and ids alike ("needs_action").
const SNAKE = /^[a-z]+_[a-z0-9_]+$/;
// Values that came out of the program unformatted.
const MISSING = new Set(['undefined', 'null', 'nan', '[object object]', 'invalid date']);

// Punctuation that sits around a word in running text.
const EDGES = /^[\s"'“”‘’(\[{<«,.;:!?…]+|[\s"'“”‘’)\]}>»,.;:!?…]+$/g;

// The words of a text, as the checks look at them: split at white space,
// with the phrases "[object Object]" and "Invalid Date" kept whole.
export function wordsOf(text: string): string[] {
  const words: string[] = [];
  const phrases = /\[object Object\]|Invalid Date/g;
  for (const m of text.matchAll(phrases)) words.push(m[0]);
  for (const raw of text.replace(phrases, ' ').split(/\s+/)) {
    if (raw !== '') words.push(raw);
  }
  return words;
}

// The problems among `words`; a word an exception allows (matched as it
// stands, before its punctuation is taken off) is none. One problem per
// distinct word.
export function wordProblems(words: readonly string[], exceptions: readonly Exception[] = []): WordProblem[] {
  const seen = new Set<string>();
  const problems: WordProblem[] = [];
  for (const raw of words) {
    if (exceptions.some((e) => e.pattern.test(raw))) continue;
    const word = MISSING.has(raw.toLowerCase()) ? raw : raw.replace(EDGES, '');
    if (word === '' || seen.has(word) || exceptions.some((e) => e.pattern.test(word))) continue;
    let rule: WordProblem['rule'] | null = null;
    if (MISSING.has(word.toLowerCase()) || MISSING.has(raw.toLowerCase())) rule = 'missing-value';
    else if (OBJECT_ID.test(word)) rule = 'raw-identifier';
    else if (SNAKE.test(word)) rule = 'raw-enumeration';
    if (rule === null) continue;
    seen.add(word);
    problems.push({ rule, word });
  }
  return problems;
}
