// Runs inside a window of the application (handed over as text, so that no
// build step's helpers leak into it): what a person sees there, for the
// tour's checks to judge. One expression, a function of the options.
(options) => {
  const width = window.innerWidth;
  const height = window.innerHeight;

  // Where an element is, in a few words a person can find it by.
  const where = (el) => {
    if (!el) return '(none)';
    let text = el.tagName.toLowerCase();
    if (el.id) text += '#' + el.id;
    const role = el.getAttribute('role');
    if (role) text += '[role=' + role + ']';
    const slot = el.getAttribute('data-slot');
    if (slot) text += '[data-slot=' + slot + ']';
    const cls = typeof el.className === 'string' ? el.className.trim().split(/\s+/)[0] : '';
    if (cls) text += '.' + cls;
    const label = el.getAttribute('aria-label') || (el.textContent || '').trim().replace(/\s+/g, ' ');
    if (label) text += ' "' + label.slice(0, 48) + (label.length > 48 ? '…' : '') + '"';
    return text;
  };

  const shown = (el) =>
    el.checkVisibility ? el.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true }) : el.getClientRects().length > 0;

  // Text that a person reads; code is shown as it is on purpose.
  const texts = [];
  const CODE = 'pre, code, kbd, samp, .cm-editor, [data-code-block]';
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const text = node.nodeValue;
    if (!text || !text.trim()) continue;
    const el = node.parentElement;
    if (!el || el.closest('script, style, noscript, template') || el.closest(CODE) || !shown(el)) continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const rect = range.getBoundingClientRect();
    if (rect.width === 0 && rect.height === 0) continue;
    texts.push({ text, where: where(el) });
  }
  for (const el of document.querySelectorAll('input, textarea')) {
    if (!shown(el) || el.type === 'hidden' || el.type === 'password') continue;
    for (const text of [el.value, el.getAttribute('placeholder')]) {
      if (text && text.trim()) texts.push({ text, where: where(el) });
    }
  }

  // Screens that have not landed: the router's stand-in and the others.
  const placeholders = [];
  for (const [selector, name] of options.placeholders) {
    for (const el of document.querySelectorAll(selector)) {
      if (shown(el)) placeholders.push({ name, where: where(el) });
    }
  }

  // Floating surfaces a person must be able to use whole.
  const outside = [];
  const FLOATING = '[role=dialog], [role=alertdialog], [role=menu], [role=listbox], [data-radix-popper-content-wrapper] > *, [popover]';
  const past = (r) => r.left < -1 || r.top < -1 || r.right > width + 1 || r.bottom > height + 1;
  for (const el of document.querySelectorAll(FLOATING)) {
    if (!shown(el)) continue;
    const r = el.getBoundingClientRect();
    if (r.width === 0 || r.height === 0) continue;
    if (past(r)) {
      outside.push({ where: where(el), rect: [Math.round(r.left), Math.round(r.top), Math.round(r.right), Math.round(r.bottom)] });
      continue;
    }
    for (const button of el.querySelectorAll('button, [role=button], a[href]')) {
      if (!shown(button)) continue;
      const b = button.getBoundingClientRect();
      if (b.width > 0 && past(b)) outside.push({ where: where(button) + ' in ' + where(el).split(' ')[0], rect: [Math.round(b.left), Math.round(b.top), Math.round(b.right), Math.round(b.bottom)] });
    }
  }

  // Wider than the window: the widest element that sticks out names it.
  const scrollWidth = Math.max(document.documentElement.scrollWidth, document.body.scrollWidth);
  let widest = null;
  if (scrollWidth > width + 1) {
    let most = width;
    for (const el of document.body.querySelectorAll('*')) {
      const r = el.getBoundingClientRect();
      if (r.right > most + 1 && shown(el)) {
        most = r.right;
        widest = where(el);
      }
    }
  }

  // How light the window's middle is (0 black, 1 white): a dark appearance
  // that did not take shows here.
  let surface = document.elementFromPoint(width / 2, height / 2);
  let background = 'rgb(255, 255, 255)';
  for (; surface; surface = surface.parentElement) {
    const c = getComputedStyle(surface).backgroundColor;
    const m = /rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)/.exec(c);
    if (m && (m[4] === undefined || Number(m[4]) > 0.5)) {
      background = c;
      break;
    }
  }
  const [r, g, b] = /rgba?\(([\d.]+), ([\d.]+), ([\d.]+)/.exec(background).slice(1).map((v) => Number(v) / 255);
  const lightness = 0.2126 * r + 0.7152 * g + 0.0722 * b;

  return { lightness, texts, placeholders, outside, overflow: scrollWidth > width + 1 ? { scrollWidth, width, widest } : null, route: location.pathname + location.search };
}
