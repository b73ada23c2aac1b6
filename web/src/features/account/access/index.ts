// The member's own access pages of the settings window: how they sign in,
// the accounts they linked, and everything that reaches Tarvels as them.
export { SettingsYouSignInRoute } from './SignInPage.tsx';
export { SettingsYouConnectedAccountsRoute, type SettingsYouConnectedAccountsRouteProps } from './ConnectedAccountsPage.tsx';
export { SettingsYouAgentsRoute, type SettingsYouAgentsRouteProps } from './AgentsPage.tsx';
