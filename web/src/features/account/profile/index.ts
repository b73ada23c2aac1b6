// The member's own settings pages: Profile, Appearance and Notifications.
export { SettingsYouProfileRoute, SettingsProfilePage } from './ProfilePage.tsx';
export { SettingsYouAppearanceRoute } from './AppearancePage.tsx';
export { SettingsYouNotificationsRoute, TEST_NOTIFICATION } from './NotificationsPage.tsx';
export { ProfileCommitQueue } from './commit-queue.ts';
export { platformZones, readable } from './time-zones.ts';
