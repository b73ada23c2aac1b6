// A contact's website as typed by whoever filled the record: only plain and
// secure web addresses become links; anything else stays text, so no other
// scheme (script, file, a custom handler) can be reached from the drawer.
export interface Website {
  text: string;
  href: string | null;
}

// A scheme at the front; "example.com:8080" is a host with its port.
const SCHEME = /^[a-z][a-z0-9+.-]*:(?!\d+(?:[/?#]|$))/i;

export function websiteOf(raw: string | null | undefined): Website | null {
  const text = (raw ?? '').trim();
  if (text === '') return null;
  // A protocol-relative address would take the page's own scheme.
  if (text.startsWith('//')) return { text, href: null };
  const candidate = SCHEME.test(text) ? text : 'https://' + text;
  let url: URL;
  try {
    url = new URL(candidate);
  } catch {
    return { text, href: null };
  }
  if ((url.protocol !== 'http:' && url.protocol !== 'https:') || url.hostname === '') return { text, href: null };
  return { text, href: url.href };
}
