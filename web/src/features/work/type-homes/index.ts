// A tarvel's type homes: the route, its redirects and the homes it holds.
export { TarvelTypeHomeRoute } from './TarvelTypeHomeRoute.tsx';
export { typeHomeAnswer, type TypeHomeAnswer } from './redirects.ts';
