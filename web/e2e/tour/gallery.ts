// The gallery: every row's pictures with its route and what the checks
// said, in one page a person can browse (index.html beside the pictures).
// Reads results.json and, when the real application's pass ran,
// webkit.json, so either pass can write it again.
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { SCREENS, sharedMarks } from './screens.ts';
import { grouped, verdictsOf, type Shot, type TourResults } from './verdict.ts';

const escape = (text: string) => text.replace(/[&<>"']/g, (c) => `&#${c.charCodeAt(0)};`);

function read(file: string): TourResults | null {
  return existsSync(file) ? (JSON.parse(readFileSync(file, 'utf8')) as TourResults) : null;
}

const STATUS_TEXT = {
  passed: 'passes',
  failed: 'FAILS',
  expected: 'fails, as expected',
  fixed: 'passes, but is marked to fail: remove the mark',
} as const;

export function writeGallery(out: string): void {
  const chromium = read(join(out, 'results.json'));
  const webkit = read(join(out, 'webkit.json'));
  const shots: Shot[] = [...(chromium?.shots ?? []), ...(webkit?.shots ?? [])];
  const ran = new Set(shots.map((s) => s.row));
  const rows = SCREENS.filter((r) => ran.has(r.id));
  const verdicts = verdictsOf(rows, shots, sharedMarks);
  const sections = verdicts.map((v) => {
    const row = rows.find((r) => r.id === v.row);
    const mine = shots.filter((s) => s.row === v.row && s.file !== '');
    const pictures = mine
      .map((s) => `<figure><a href="${escape(s.file)}"><img loading="lazy" src="${escape(s.file)}" alt="${escape(`${row?.title ?? v.row}, ${s.pass}`)}"></a><figcaption>${s.pass}${s.route !== row?.route ? ` · ${escape(s.route)}` : ''}</figcaption></figure>`)
      .join('');
    const lines = grouped(v.failures, 6);
    const problems = lines.length ? `<ul>${lines.map((g) => `<li class="${g.expected ? 'known' : 'new'}">${escape(g.line)}</li>`).join('')}</ul>` : '';
    const marks = [...(row?.expectedToFail ?? []), ...sharedMarks(v.row)].filter((m) => v.failures.some((f) => f.mark === m) || v.unused.includes(m));
    const mark = marks.map((m) => `<p class="mark">Expected to fail${v.unused.includes(m) ? ' (no longer seen: remove the mark)' : ''}: issue ${m.issue}, ${escape(m.reason)}</p>`).join('');
    const where = row ? `<code>${escape(row.route)}</code> in the ${row.window ?? 'main'} window${row.account ? ` as ${row.account}` : ''}` : '';
    const actions = row?.actions?.length ? ` · ${escape(row.actions.map((a) => a.does).join(', '))}` : '';
    return `<section id="${escape(v.row)}" class="${v.status}"><h2>${escape(row?.title ?? v.row)} <small>${STATUS_TEXT[v.status]}</small></h2>
<p>${where}${actions}</p>${mark}${problems}<div class="pictures">${pictures}</div></section>`;
  });
  const counts = (['passed', 'failed', 'expected', 'fixed'] as const).map((s) => `${verdicts.filter((v) => v.status === s).length} ${STATUS_TEXT[s]}`).join(' · ');
  const html = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Screen tour</title>
<style>
body { font: 14px/1.4 system-ui, sans-serif; margin: 24px; background: #f6f6f4; color: #1d1d1b; }
nav a { margin-right: 8px; } section { background: #fff; border-radius: 8px; padding: 12px 16px; margin: 16px 0; border-left: 6px solid #3a7d44; }
section.failed { border-color: #b3261e; } section.expected { border-color: #c98a00; } section.fixed { border-color: #2b6cb0; }
h2 { margin: 0 0 4px; font-size: 17px; } h2 small { font-weight: normal; color: #555; } .mark { color: #7a5200; }
li.new { color: #b3261e; } ul { margin: 4px 0; padding-left: 20px; } li { margin: 2px 0; word-break: break-word; }
.pictures { display: flex; flex-wrap: wrap; gap: 12px; } figure { margin: 0; } img { width: 400px; border: 1px solid #ccc; }
figcaption { color: #555; }
</style></head><body>
<h1>Screen tour of the demo workspace</h1>
<p>${counts}${chromium ? ` · chromium ${chromium.seconds} s` : ''}${webkit ? ` · WebKitGTK ${webkit.seconds} s` : ''}</p>
<nav>${verdicts.map((v) => `<a href="#${escape(v.row)}" class="${v.status}">${escape(v.row)}</a>`).join(' ')}</nav>
${sections.join('\n')}
</body></html>
`;
  writeFileSync(join(out, 'index.html'), html);
}
