// The screens before the workspace: sign-in, the command-line sign-in,
// offline and the workspace placeholder.
export { CliAuthScreen } from './CliAuth.tsx';
export { LoginScreen } from './LoginScreen.tsx';
export { OfflineScreen } from './OfflineScreen.tsx';
export { WorkspacePlaceholder } from './WorkspacePlaceholder.tsx';
