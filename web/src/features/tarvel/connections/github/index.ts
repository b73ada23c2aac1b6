// A tarvel's GitHub repositories beside this computer's folders for it.
export { TarvelGithubConnections } from './TarvelGithubConnections.tsx';
