// The links of a tarvel's page bar, in the bar's order: "home" is the
// tarvel's own link, a built-in page its home's path, "page:<id>" a page of
// the pages engine. Entries that lead nowhere known are left out, so the
// previous and next page commands only step between real pages.
import { isTypeHome, typeHomePath, type TypeHome } from './homes.ts';

// Built-in pages whose key is not a type home's own.
const BUILT_IN_HOMES: Readonly<Record<string, TypeHome>> = {
  activity: 'workstream',
  memory: 'work',
  files: 'data',
  calendar: 'calendar_event',
  skills: 'skill',
};

export function pageBarLinks(tarvelPath: string, bar: readonly string[], pages: readonly { id: string; slug: string }[]): string[] {
  const links: string[] = [];
  for (const entry of bar) {
    let link: string | null = null;
    if (entry === 'home') link = tarvelPath;
    else if (entry.startsWith('page:')) {
      const page = pages.find((p) => p.id === entry.slice('page:'.length));
      link = page ? `${tarvelPath}/pages/${encodeURIComponent(page.slug)}` : null;
    } else {
      const home = BUILT_IN_HOMES[entry] ?? (isTypeHome(entry) ? entry : null);
      link = home ? `${tarvelPath}/${typeHomePath(home)}` : null;
    }
    if (link !== null && !links.includes(link)) links.push(link);
  }
  return links;
}
