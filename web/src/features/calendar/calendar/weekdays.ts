// Three weekday numberings meet in the calendar: the grid and JavaScript's
// `getDay` count 0 = Sunday, a rule's `byDay` counts 0 = Monday (as `rrule`
// does), and stored working hours count 0 = Sunday too. Every conversion
// between them goes through here.

// Day labels in the rule editor's order (Monday first).
export const RULE_DAY_LABELS = ['Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun'] as const;

// 0 = Monday … 6 = Sunday → 0 = Sunday … 6 = Saturday.
export function ruleDayToSundayDay(ruleDay: number): number {
  return (ruleDay + 1) % 7;
}

// 0 = Sunday … 6 = Saturday → 0 = Monday … 6 = Sunday.
export function sundayDayToRuleDay(day: number): number {
  return (day + 6) % 7;
}

// A date's weekday in the rule numbering.
export function ruleDayOf(date: Date): number {
  return sundayDayToRuleDay(date.getDay());
}

// The grid's first day of the week.
export const GRID_FIRST_DAY = 0;
