// The tarvel family: a tarvel's page, build pane, settings, set-up wizard,
// connections, shared invitations and what needs the viewer there. This file
// is the family's door: what the table and the other families take from it.
export { ConnectAcceptModel, connectAcceptSeedProblems } from './connect-accept.ts';
export { ConnectionsServicesModel, connectionsServicesSeedProblems } from './connections-services.ts';
export { ConnectionsModel, connectionsSeedProblems } from './connections.ts';
export { NeedsYouModel, needsYouSeedProblems } from './needs-you.ts';
export { TarvelBuildModel, buildSeedProblems } from './tarvel-build.ts';
export { TarvelPageModel, tarvelPageSeedProblems } from './tarvel-page.ts';
export { TarvelSettingsModel } from './tarvel-settings.ts';
export { TarvelSetupWizardModel } from './tarvel-setup-wizard.ts';
