// The Apps & Themes home: a tarvel's type home `app`.
export { AppsHome, type AppsHomeProps } from './AppsHome.tsx';
