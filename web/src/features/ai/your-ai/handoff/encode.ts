// Percent-encoding for hand-off links. The receiving apps decode with
// RFC 3986 rules, so the characters encodeURIComponent leaves alone but the
// RFC reserves (! ' ( ) *) are encoded too; the native opener checks for the
// same fully encoded form.

// Lone surrogate halves cannot be encoded as UTF-8; they become U+FFFD.
export function wellFormed(text: string): string {
  let out = '';
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    if (c >= 0xd800 && c <= 0xdbff) {
      const next = text.charCodeAt(i + 1);
      if (next >= 0xdc00 && next <= 0xdfff) {
        out += text[i] + text[i + 1];
        i++;
      } else out += '\uFFFD';
    } else if (c >= 0xdc00 && c <= 0xdfff) out += '\uFFFD';
    else out += text[i];
  }
  return out;
}

export function encodeComponent(text: string): string {
  return encodeURIComponent(wellFormed(text)).replace(/[!'()*]/g, (c) => '%' + c.charCodeAt(0).toString(16).toUpperCase());
}

// "/", a drive letter path ("C:\…", "C:/…") or a network share ("\\host\…").
export function isAbsoluteFolder(folder: string): boolean {
  return folder.startsWith('/') || /^[A-Za-z]:[\\/]/.test(folder) || folder.startsWith('\\\\');
}

// A folder as a "file://" URI: a share's host becomes the authority, each
// path segment is encoded, a drive letter segment ("C:") is kept as it is.
export function folderFileUri(folder: string): string {
  const text = wellFormed(folder).replace(/\\/g, '/');
  let authority = '';
  let path: string;
  if (text.length > 1 && text.startsWith('//')) {
    const rest = text.slice(2);
    const slash = rest.indexOf('/');
    authority = slash < 0 ? rest : rest.slice(0, slash);
    path = slash < 0 ? '' : '/' + rest.slice(slash + 1);
  } else if (/^[A-Za-z]:/.test(text)) path = '/' + text;
  else path = text;
  const segments = path.split('/').map((segment, index) =>
    index === 1 && /^[A-Za-z]:$/.test(segment) ? segment : encodeComponent(segment),
  );
  return 'file://' + authority + segments.join('/');
}
