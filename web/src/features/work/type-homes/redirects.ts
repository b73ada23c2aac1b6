// What a tarvel's "types/<word>" address shows: a home of its own, or the
// address it has moved to (relative to the tarvel's own link).
import { isTypeHome, normaliseItemType, typeHomeOf, typeHomePath, type TypeHome } from '@ground/item-types/index.ts';

export type TypeHomeAnswer = { kind: 'home'; home: TypeHome } | { kind: 'redirect'; to: string };

function withQuery(path: string, query: URLSearchParams, hash: string): string {
  const search = query.toString();
  return path + (search ? '?' + search : '') + hash;
}

export function typeHomeAnswer(word: string, search: string, hash = ''): TypeHomeAnswer {
  const query = new URLSearchParams(search);
  query.delete('itemType');
  // Themes live beside the apps that wear them.
  if (word === 'theme' || (word === 'artifact' && query.get('type') === 'theme')) {
    query.set('type', 'theme');
    return { kind: 'redirect', to: withQuery(typeHomePath('app'), query, hash) };
  }
  const file = query.get('file');
  if (word === 'data' && file) return { kind: 'redirect', to: 'files/' + encodeURIComponent(file) };
  if (isTypeHome(word)) {
    const path = typeHomePath(word);
    return path === 'types/' + encodeURIComponent(word) ? { kind: 'home', home: word } : { kind: 'redirect', to: withQuery(path, query, hash) };
  }
  // An item type (or an older word for one) opens the home it lives in;
  // anything else opens the Memory board.
  const key = normaliseItemType(word);
  const home: TypeHome = key === null ? 'work' : isTypeHome(key) ? key : typeHomeOf(key);
  return { kind: 'redirect', to: withQuery(typeHomePath(home), query, hash) };
}
