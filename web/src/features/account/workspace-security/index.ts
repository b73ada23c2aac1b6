// The workspace pages for sign-in, external sharing, adapter secrets and the audit log.
export { SettingsSignInSsoSubroute, SettingsSignInSsoPage, type WorkspacePageProps } from './SignInSsoPage.tsx';
export { SettingsSecretsSubroute, SettingsSecretsPage } from './SecretsPage.tsx';
export { SettingsSharedExternallySubroute, SettingsSharedExternallyPage } from './SharedExternallyPage.tsx';
export { SettingsAuditLogSubroute, SettingsAuditLogPage } from './AuditLogPage.tsx';
