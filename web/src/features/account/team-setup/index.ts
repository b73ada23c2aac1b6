// Turning a personal space into a team in its own window, and the page an
// invitation link opens.
export { TeamSetupDesktopRoute, AVAILABILITY_DELAY_MS, TEAM_SETUP_WINDOW } from './TeamSetupDesktopRoute.tsx';
export { WorkspaceMembershipInvitationDesktopRoute } from './WorkspaceMembershipInvitationDesktopRoute.tsx';
export { relayTeamSetupService, TeamSetupServiceContext, useTeamSetupService, type TeamSetupService } from './services.ts';
