// docs/demo.md, the demo's screens as the README points to them, made from
// the tour's table so that the two cannot part.
//
//   npx tsx e2e/tour/demo-doc.ts [--check]
//
// --check writes nothing and fails when the file is not what the table makes.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { SCREENS, WORKSPACE } from './screens.ts';
import type { Row } from './table.ts';

export const DEMO_DOC = join(fileURLToPath(new URL('.', import.meta.url)), '../../../docs/demo.md');

const cell = (text: string) => text.replace(/\|/g, '\\|').replace(/\n/g, ' ');

function where(row: Row): string {
  const window = row.window && row.window !== 'main' ? ` (${row.window} window)` : '';
  const who = row.account === 'sam' ? ' (as sam@example.com)' : '';
  return `\`${row.route}\`${window}${who}`;
}

function tour(row: Row): string {
  const parts: string[] = [];
  if (row.actions?.length) parts.push(row.actions.map((a) => a.does).join(', '));
  for (const m of row.expectedToFail ?? []) parts.push(`${m.intermittent ? 'fails at times' : 'fails today'}: ${m.reason} (issue ${m.issue})`);
  if (row.exceptions?.length) parts.push(`shown as it is: ${row.exceptions.map((e) => e.why).join('; ')}`);
  return parts.join('; ');
}

export function demoDoc(rows: readonly Row[] = SCREENS): string {
  const lines = [
    '# The demo',
    '',
    '<!-- Made by web/e2e/tour/demo-doc.ts from the screen tour\'s table (web/e2e/tour/screens.ts); edit the table, then run `cd web && npm run tour:docs`. -->',
    '',
    '    scripts/demo',
    '',
    'starts the application against the service stand-in seeded with the demo',
    'workspace (`tools/service-standin/fixtures/demo.json`) and prints the e-mail and',
    'password to sign in with. These are its screens: each is a row of the screen',
    'tour (`scripts/tour`), which opens every one of them in light and dark',
    'appearance, photographs it into `build-test/tour/index.html` and checks it.',
    `Every address is in the \`${WORKSPACE}\` workspace unless it names another.`,
    '',
    '| Screen | Where | What the demo shows | In the tour |',
    '| --- | --- | --- | --- |',
    ...rows.map((row) => `| ${cell(row.title)} | ${cell(where(row))} | ${cell(row.demo)} | ${cell(tour(row))} |`),
    '',
  ];
  return lines.join('\n');
}

function main(): number {
  const text = demoDoc();
  const check = process.argv.includes('--check');
  const current = existsSync(DEMO_DOC) ? readFileSync(DEMO_DOC, 'utf8') : '';
  if (check) {
    if (current === text) return 0;
    console.error('docs/demo.md is not what the tour\'s table makes: run `cd web && npm run tour:docs` and commit it');
    return 1;
  }
  mkdirSync(dirname(DEMO_DOC), { recursive: true });
  writeFileSync(DEMO_DOC, text);
  console.log(`wrote ${DEMO_DOC}`);
  return 0;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === process.argv[1]) process.exit(main());
