// The screen tour's table: every screen of the demo, as a person reaches it.
// docs/demo.md is made from it (e2e/tour/demo-doc.ts); a new screen adds
// its row here in the same change.
import type { Mark, Row, Target } from './table.ts';

export const WORKSPACE = 'harbor-lab';
const ws = (path: string) => `/${WORKSPACE}${path}`;
const launch = (path = '') => ws(`/tarvels/launch-plan${path}`);

// What shows in place of a screen that has not landed.
export const PLACEHOLDERS: readonly (readonly [selector: string, name: string])[] = [
  ['[data-route-stand-in]', "the router's stand-in (RouteStandIn)"],
  ['#workspace-screen', 'the signed-in placeholder (WorkspacePlaceholder)'],
];

// What an issue mends on more than one row.
const providerPage = (name: string): Mark => ({ issue: 69, reason: `the workspace's ${name} page is still the router's stand-in`, rules: ['placeholder', 'not-shown'] });

// Words some screens show as they are, on purpose.
const SECRET_SLOTS = { pattern: /^(api_key|signing_key|webhook_signing)$/, why: "a secret's slot name, as the adapter's code reads it" };
const SHORTCODES = { pattern: /^:[a-z0-9_+-]+:$/, why: 'custom reactions by the shortcode a person types' };
const REACTION_NAMES = { pattern: /^(party_parrot|shipit)$/, why: "a custom reaction's name, in the field where it is edited" };

export const SCREENS: readonly Row[] = [
  // ---- the workspace frame and the conversation
  {
    id: 'workspace-home',
    title: 'The workspace',
    route: ws(''),
    // The workspace opens on the tarvel opened last, which the rows before decide.
    waitFor: { text: 'Customer research' },
    after: { does: 'declines analytics in the notice', click: { role: 'button', name: 'Decline' }, shows: { text: 'Customer research' } },
    demo: 'Harbor Lab as its members see it: the sidebar with its tarvels, and on a first visit the "Help improve Tarvels" notice at the foot of the window (the tour then declines, as a person would once).',
    narrow: true,
    webkit: { shows: 'Customer research' },
  },
  {
    id: 'launch-chat',
    title: 'Launch plan: chat',
    route: launch(),
    waitFor: { text: 'The launch checklist is in the plan' },
    demo: '"Launch plan"\'s chat: a thread with replies and an attached AI session, reactions with custom ones, an AI answer with code, system rows and the activity feed beside it with its open requests (the launch-day decision, a Slack problem); two AI actions wait for a decision at "Needs you" (2).',
    narrow: true,
    webkit: { shows: 'The launch checklist is in the plan' },
  },
  {
    id: 'launch-chat-scrolled',
    title: 'Launch plan: the chat scrolled back',
    route: launch(),
    waitFor: { text: 'The launch checklist is in the plan' },
    actions: [
      {
        does: 'scrolls the chat back to its first messages',
        scrollUp: { css: '.tarvel-chat-scroll' },
        holdsStill: [{ css: '[data-slot="composer"]' }, { role: 'navigation', name: 'Tarvels' }, { css: '[data-slot="topbar"]' }],
        shows: { css: '[data-slot="composer"]' },
      },
    ],
    demo: 'The chat scrolled back to its start: the sidebar, the top bar, what needs the viewer and the composer stay where they were.',
  },
  {
    id: 'launch-bell',
    title: 'Launch plan: what needs you (the bell)',
    route: launch(),
    waitFor: { text: 'The launch checklist is in the plan' },
    actions: [{ does: 'opens the bell', click: { role: 'button', name: /^Notifications/ }, shows: { role: 'dialog' } }],
    demo: 'What needs the viewer at the bell: a connection error, a stale sync, app errors, a decision to answer and a document to review.',
  },
  {
    id: 'launch-search',
    title: 'Search',
    route: launch(),
    waitFor: { text: 'The launch checklist is in the plan' },
    actions: [{ does: 'opens search with Ctrl+K', press: 'Control+k', shows: { role: 'dialog' } }],
    demo: 'The workspace search over tarvels, documents, messages and people.',
  },
  {
    id: 'launch-thread',
    expectedToFail: [{ issue: 64, reason: 'the thread pane shows its first message but stays busy (aria-busy) and never shows the rest', rules: ['still-loading'], intermittent: true }],
    title: 'Launch plan: a thread',
    route: launch('/threads/tmsg_launch_day'),
    waitFor: { role: 'complementary' },
    demo: 'A thread of "Launch plan" with its replies.',
  },
  {
    id: 'launch-thread-chip',
    title: 'Launch plan: a thread opened from its chip',
    route: launch(),
    waitFor: { css: '[data-message-id="tmsg_launch_day"] [data-slot="thread-chip"]' },
    actions: [{ does: 'opens the thread from the reply chip under its first message', click: { css: '[data-message-id="tmsg_launch_day"] [data-slot="thread-chip"]' }, shows: { role: 'complementary' } }],
    demo: 'A message with replies carries a chip ("2 replies", "· 1 new" for unread ones) that opens its thread beside the chat.',
  },
  {
    id: 'launch-react-picker',
    expectedToFail: [
      { issue: 64, reason: 'the picker now scrolls inside the window, but the emoji scrolled out of its sight still lie below the window\'s edge and the check counts them', rules: ['past-window-edge'] },
      { issue: 64, reason: 'the picker\'s category tabs point at panels that are never drawn', rules: ['axe:aria-valid-attr-value'] },
    ],
    title: 'Launch plan: the reaction picker',
    route: launch(),
    waitFor: { text: 'The launch checklist is in the plan' },
    actions: [
      { does: 'points at a message', click: { css: '[data-message-id="tmsg_launch_day"] .chat-row-body' }, shows: { css: '[data-message-id="tmsg_launch_day"] [data-slot="react"]' } },
      { does: 'opens "React" in its toolbar', click: { css: '[data-message-id="tmsg_launch_day"] [data-slot="react"]' }, shows: { css: '[data-slot="reaction-picker"]' } },
    ],
    demo: 'Beside the five quick reactions, "React" opens the picker: search, emoji by category and the workspace\'s custom reactions.',
  },
  {
    id: 'launch-move-thread',
    title: 'Launch plan: moving a thread to another tarvel',
    route: launch(),
    waitFor: { text: 'The launch checklist is in the plan' },
    actions: [
      { does: 'points at a thread\'s first message', click: { css: '[data-message-id="tmsg_launch_day"] .chat-row-body' }, shows: { css: '[data-message-id="tmsg_launch_day"] [aria-label="More message actions"]' } },
      { does: 'opens its actions', click: { css: '[data-message-id="tmsg_launch_day"] [aria-label="More message actions"]' }, shows: { role: 'menuitem', name: 'Move to Tarvel…' } },
      { does: 'chooses "Move to Tarvel…"', click: { role: 'menuitem', name: 'Move to Tarvel…' }, shows: { role: 'dialog', name: 'Move to Tarvel…' } },
    ],
    demo: 'A thread\'s first message offers "Move to Tarvel…" among its actions (as the Memory board\'s items do): the other tarvels to choose from, searched by name.',
  },
  {
    id: 'participant-drawer',
    expectedToFail: [{ issue: 71, reason: 'the drawer rises from the foot of the window at its full width and its shared tarvels lie below the window\'s edge', rules: ['past-window-edge'] }],
    title: 'The participant drawer',
    route: launch(),
    waitFor: { text: 'The launch checklist is in the plan' },
    actions: [{ does: "opens Mara's drawer from her name in the chat", click: { role: 'button', name: 'Mara Okafor' }, shows: { role: 'dialog' } }],
    demo: "A person's name in a chat or on an event page opens the drawer: presence, local time, linked accounts, a 90-day activity heatmap, shared tarvels and recent activity (Robin's own with \"Edit profile\").",
  },
  // ---- the tarvel's page and its build pane
  {
    id: 'launch-build',
    title: 'Launch plan: build pane, set-up summary',
    route: launch('?build=setup'),
    waitFor: { text: 'Rerun setup' },
    demo: 'The set-up summary with "Rerun setup".',
  },
  {
    id: 'launch-build-pages',
    title: 'Launch plan: build pane, pages',
    route: launch('?build=pages'),
    waitFor: { text: 'In the bar' },
    demo: 'The build pane\'s pages and drafts.',
  },
  {
    id: 'launch-build-data',
    title: 'Launch plan: build pane, data',
    route: launch('?build=data'),
    waitFor: { text: 'Press mention' },
    demo: 'Record types and decision queues.',
  },
  {
    id: 'launch-build-guide',
    title: 'Launch plan: the build guide of an App',
    route: launch('?build=setup.guide.app'),
    waitFor: { text: "How it's used" },
    demo: 'The build guide of an App.',
  },
  {
    id: 'launch-sharing',
    title: 'Launch plan: members and sharing',
    route: launch('?build=sharing'),
    waitFor: { text: 'Robin Vale' },
    demo: 'Its members and sharing.',
  },
  {
    id: 'launch-recovery',
    title: 'Launch plan: removed items',
    route: launch('?build=settings.recovery'),
    waitFor: { text: 'Recently removed' },
    demo: 'Removed items, to restore.',
  },
  {
    id: 'launch-connections',
    title: 'Launch plan: connections',
    route: launch('?build=connections'),
    waitFor: { role: 'heading', name: 'Data adapters' },
    exceptions: [SECRET_SLOTS],
    demo: 'Webhooks "Zapier: new lead" and "CI: release build" with a refused delivery, e-mail addresses, data adapters with their secrets.',
  },
  {
    id: 'launch-connection-slack',
    title: 'Launch plan: Slack connection',
    route: launch('/connections/slack'),
    waitFor: { text: '#launch' },
    demo: '#launch and #press-desk waiting for the bot\'s invite.',
  },
  {
    id: 'launch-connection-discord',
    title: 'Launch plan: Discord connection',
    route: launch('/connections/discord'),
    waitFor: { text: 'Harbor Lab community' },
    demo: 'The Discord connection.',
  },
  {
    id: 'launch-connection-google',
    title: 'Launch plan: Google connection',
    route: launch('/connections/google'),
    waitFor: { text: 'Google Drive · demo@example.com' },
    demo: 'A Google grant that needs reconnecting.',
  },
  {
    id: 'launch-connection-github',
    title: 'Launch plan: GitHub connection',
    route: launch('/connections/github'),
    waitFor: { role: 'button', name: 'Check again' },
    actions: [{ does: 'presses "Check again"', click: { role: 'button', name: 'Check again' }, shows: { text: /isn’t receiving/ } }],
    demo: '"Check again" finds events missing.',
  },
  {
    id: 'launch-automation',
    title: 'Launch plan: automation',
    route: launch('?build=automation'),
    waitFor: { text: 'Daily launch digest' },
    demo: 'The bots "Daily launch digest" and "Slack bug triage" (paused), a tool trigger and two table syncs.',
  },
  {
    id: 'launch-bots-sheet',
    title: 'Launch plan: the bots sheet',
    route: launch('?triggers=1'),
    waitFor: { role: 'heading', name: 'Bots in #Launch plan' },
    demo: 'The bots sheet.',
  },
  {
    id: 'launch-bot-runs',
    title: 'Launch plan: a bot and its runs',
    route: launch('/triggers/tat_launch_digest'),
    waitFor: { text: 'Daily launch digest' },
    demo: 'A bot with its runs.',
  },
  {
    id: 'launch-new-bot',
    title: 'Launch plan: a new bot',
    route: launch('/triggers/new'),
    waitFor: { role: 'heading' },
    demo: 'The new-bot page.',
  },
  // ---- AI sessions
  {
    id: 'launch-activity',
    title: 'Launch plan: AI sessions (Activity)',
    route: launch('/activity'),
    waitFor: { text: 'Launch checklist' },
    demo: 'Its AI sessions: the explorer in every lane; beside it the "Your AI" pane, which runs on this computer in `~/Code/launch-site` (the demo registers that folder for "Launch plan" in its HOME and gives it the seeded computer\'s installation key).',
  },
  {
    id: 'launch-activity-day',
    title: 'Launch plan: a day of AI sessions',
    route: launch('/activity'),
    waitFor: { text: 'Launch checklist' },
    demo: 'Today\'s sessions at activity (`?day=YYYY-MM-DD` for another day).',
  },
  {
    id: 'launch-session',
    title: 'Launch plan: an AI session',
    route: launch('/ws_demo_checklist'),
    waitFor: { text: 'Launch checklist' },
    demo: "A session's feed with pinned questions to answer, its recorded session's events, the session it was forked from and one it may clash with.",
  },
  // ---- work items
  {
    id: 'launch-todolists',
    title: 'Launch plan: todo lists',
    route: launch('/types/todolist'),
    waitFor: { role: 'heading' },
    demo: 'Its todo lists with sections, a deferred task and one waiting for an AI.',
  },
  {
    id: 'launch-memory',
    title: 'Launch plan: Memory board',
    route: launch('/types/work'),
    waitFor: { role: 'button', name: 'Organize Inbox' },
    webkit: { shows: 'Organize Inbox' },
    demo: 'An Inbox with a decision waiting and a pinned document, the groups "Site" and "Follow-ups" with their lists\' tasks and a task field under each.',
  },
  {
    id: 'launch-memory-organize',
    title: 'Launch plan: Organize Inbox',
    route: launch('/types/work'),
    waitFor: { role: 'button', name: 'Organize Inbox' },
    actions: [{ does: 'opens "Organize Inbox"', click: { role: 'button', name: 'Organize Inbox' }, shows: { role: 'dialog' } }],
    demo: '"Organize Inbox".',
  },
  {
    id: 'launch-new-menu',
    title: 'Launch plan: the New menu',
    route: launch('?build=setup'),
    waitFor: { text: 'Rerun setup' },
    actions: [{ does: 'opens "New"', click: { role: 'button', name: 'New', exact: true }, shows: { role: 'menu' } }],
    demo: '"New" › "Upload file", whose file lands in the Inbox, and "Document" or "Table" making a new one.',
  },
  {
    id: 'launch-library',
    title: 'Launch plan: Library',
    route: launch('/types/artifact'),
    waitFor: { text: 'Press kit notes' },
    demo: 'Its Library: tags, a file under "Files", "Move" into a group.',
  },
  {
    id: 'launch-skills',
    title: 'Launch plan: skills',
    route: launch('/types/skill'),
    waitFor: { role: 'link', name: 'Release steps' },
    demo: 'Its skills home: "This Tarvel\'s Skills" with "Release steps", the Skills built into every Tarvel, and what its folders hold ("In the repository").',
  },
  {
    id: 'launch-data',
    title: 'Launch plan: data',
    route: launch('/types/data'),
    waitFor: { text: 'Launch tasks' },
    demo: '"Launch tasks", 250 rows of every column kind, an App that makes a rename need repair, "Launch checklist rows" linking to it and kept by a Tool.',
  },
  {
    id: 'launch-files',
    title: 'Launch plan: files',
    route: launch('/types/data?view=files'),
    waitFor: { text: 'Launch brief.pdf' },
    demo: 'The tarvel\'s files: a PDF, an image, a 3 MiB log, a markdown readme and an SVG.',
  },
  ...(
    [
      ['file-pdf', 'file_launch_brief', 'a PDF', 'A PDF on its file page.'],
      ['file-image', 'file_launch_banner', 'an image', 'An image on its file page.'],
      ['file-log', 'file_launch_rollout_log', 'a 3 MiB log', 'A 3 MiB log on its file page.'],
      ['file-markdown', 'file_launch_readme', 'a markdown readme', 'A markdown readme on its file page.'],
      ['file-svg', 'file_launch_logo', 'an SVG', 'An SVG on its file page.'],
    ] as const
  ).map(([id, file, what, demo]): Row => ({ id: `launch-${id}`, title: `Launch plan: ${what}`, route: launch(`/files/${file}`), waitFor: { role: 'heading' }, demo })),
  {
    id: 'launch-apps',
    title: 'Launch plan: Apps',
    route: launch('/types/app'),
    waitFor: { role: 'heading', name: 'Apps & Themes' },
    demo: 'Its Apps home.',
  },
  {
    id: 'launch-record',
    title: 'Launch plan: a record with a discussion',
    route: launch('/records/dtr_launch_task_venue'),
    waitFor: { text: 'Book the launch venue' },
    demo: 'A record with a discussion.',
  },
  {
    id: 'launch-record-sync',
    title: 'Launch plan: a record kept by a failing sync',
    route: launch('/records/dtr_press_mention_techdaily'),
    waitFor: { role: 'heading' },
    demo: 'A record kept by a failing sync.',
  },
  {
    id: 'launch-page',
    title: 'Launch plan: its page',
    route: launch('/pages/launch-plan'),
    waitFor: { role: 'button', name: 'Add task' },
    demo: 'Notes, numbers, charts, a list and a table of open tasks with "Edit", "Start" and "Add task", a calendar, what waits on you and recent activity.',
  },
  {
    id: 'launch-page-draft',
    title: 'Launch plan: a page draft to apply',
    route: launch('/pages/launch-plan?draft=cpgd_launch_chart'),
    waitFor: { text: 'Adds a chart of tasks due by week' },
    demo: 'An open draft to apply.',
  },
  // ---- artifacts
  {
    id: 'doc-launch-plan',
    expectedToFail: [
      { issue: 67, reason: 'opened again after the window loads anew, the editor logs "[DocumentEditor] Content recovery failed"', rules: ['console-error'], intermittent: true },
    ],
    title: 'Document: Launch plan',
    route: launch('/artifacts/doc_launch_plan'),
    waitFor: { text: 'harbor release' },
    webkit: { shows: 'harbor release' },
    demo: 'The document in the rich editor, with its chat and unread replies.',
  },
  {
    id: 'skill-release-steps',
    title: 'Skill: Release steps',
    route: launch('/artifacts/skill_release_steps'),
    waitFor: { text: 'Release steps' },
    demo: "The skill's page with its grade.",
  },
  {
    id: 'web-search',
    title: 'Web search: How competitors announce releases',
    route: launch('/artifacts/wsch_launch_competitors'),
    waitFor: { text: 'How competitors announce releases' },
    demo: 'A web search beside the plan.',
  },
  {
    id: 'mail-thread',
    title: 'Imported mail thread: Partner launch timing',
    route: launch('/artifacts/athr_partner_mail'),
    waitFor: { text: 'Partner launch timing' },
    demo: 'An imported mail thread.',
  },
  {
    id: 'doc-deleted',
    title: 'Document: Old launch timeline (deleted)',
    route: launch('/artifacts/doc_old_timeline'),
    waitFor: { role: 'button', name: /Restore/ },
    demo: 'A deleted document, to restore.',
  },
  {
    id: 'app-launch-board',
    title: 'App: Launch checklist board',
    route: launch('/artifacts/app_launch_board'),
    waitFor: { role: 'button', name: 'Properties' },
    demo: 'The App "Launch checklist board": the checklist rows as a table through the App bridge, with "Properties".',
  },
  {
    id: 'app-launch-board-shared',
    expectedToFail: [{ issue: 68, reason: "the shared App's frame stays empty: the checklist rows never show", rules: ['not-shown'], intermittent: true }],
    title: 'App: Launch checklist board, shared',
    route: launch('/shared/apps/app_launch_board'),
    waitFor: { css: 'iframe' },
    demo: 'The same App at its shared address.',
  },
  // ---- other tarvels
  {
    id: 'infrastructure',
    title: 'Infrastructure',
    route: ws('/tarvels/infrastructure'),
    waitFor: { text: 'Rotated the staging certificates. To check one:' },
    actions: [{ does: 'opens the Your AI pane with a click on its handle', click: { css: '[data-slot="tarvel-pane-handle"]' }, shows: { text: /choose where/i } }],
    demo: '"Infrastructure" has a repository and no folder, so its pane offers to choose where the AI runs.',
  },
  {
    id: 'customer-research',
    title: 'Customer research: the set-up wizard',
    route: ws('/tarvels/customer-research'),
    waitFor: { role: 'heading' },
    demo: '"Customer research" has no purpose yet, so its build pane opens the set-up wizard.',
  },
  {
    id: 'onboarding-setup',
    title: 'Onboarding: set up through Codex',
    route: ws('/tarvels/onboarding/setup'),
    waitFor: { role: 'heading' },
    demo: '"Onboarding" is being set up through Codex, with the one-time code and what the AI made so far.',
  },
  {
    id: 'retro-archived',
    title: 'Retro 2024 (archived)',
    route: ws('/tarvels/retro-2024'),
    waitFor: { text: /archived/i },
    demo: '"Retro 2024", archived.',
  },
  // ---- workspace pages
  {
    id: 'theme-harbor',
    axeExclude: [{ selector: '.theme-preview-raised', why: "the preview shows the theme's own contrast problem, which the demo asks to fix" }],
    title: 'Theme: Harbor',
    route: ws('/themes/theme_demo_harbor'),
    waitFor: { text: 'Harbor' },
    demo: 'The theme "Harbor" in its editor, with a contrast issue to fix.',
  },
  {
    id: 'calendar',
    title: 'Calendar',
    // The workspace's calendar lands in a tarvel the frame picks (the one
    // last in use); the launch plan's own address shows its events whatever
    // rows came before.
    route: launch('/types/calendar_event'),
    waitFor: { text: 'Launch standup' },
    demo: 'The current week with a Mon/Wed/Fri "Launch standup" series, a meeting with a guest, a bot run, "Press briefing" in the "Finding a time" strip and an all-day "Copy freeze"; working hours Mon–Fri 09:00–17:00.',
  },
  {
    id: 'calendar-subscribe',
    title: 'Calendar: Subscribe',
    route: ws('/calendar'),
    waitFor: { role: 'button', name: 'Subscribe' },
    actions: [{ does: 'opens "Subscribe"', click: { role: 'button', name: 'Subscribe' }, shows: { role: 'dialog' } }],
    demo: '"Subscribe" opens the feed dialog.',
  },
  {
    id: 'event-launch-review',
    title: 'Event: Launch review with Harbor Press',
    route: launch('/events/cal_launch_review'),
    waitFor: { text: 'Launch review with Harbor Press' },
    demo: 'The event page with its meeting record (summary, topics, action items, transcript) and a waiting-room join link.',
  },
  {
    id: 'research-calendar',
    title: 'Customer research: calendar',
    route: ws('/tarvels/customer-research/types/calendar_event'),
    waitFor: { text: 'Customer interview: Northwind' },
    demo: '"Customer research"\'s own calendar: its customer interview this week, and none of "Launch plan"\'s events.',
  },
  {
    id: 'event-sheet',
    title: 'Calendar: the event sheet',
    route: launch('/types/calendar_event?event=cal_launch_review'),
    waitFor: { role: 'dialog', name: 'Launch review with Harbor Press' },
    demo: 'The launch review read in a sheet beside the calendar ("View details" on an entry opens it too): its time, tarvel, description, place, people and answers, its meeting, "View event" and "Edit".',
  },
  {
    id: 'new-event',
    title: 'Launch plan: new event',
    route: launch('/events/new?preset=meeting'),
    waitFor: { role: 'heading', name: 'New event' },
    demo: 'A new meeting at the next half hour with its join link on, and with the form (beside it where the window leaves room, else below) the week it joins, to plan around.',
  },
  {
    id: 'slack-workspace',
    title: 'Slack workspace set-up',
    route: ws('/slack/workspace?connectionId=scon_demo'),
    waitFor: { text: 'History imported' },
    demo: "The Slack workspace's set-up.",
  },
  {
    id: 'meeting',
    title: 'Meeting window: Launch weekly sync',
    route: ws('/meeting/mtg_launch_sync'),
    window: 'meeting',
    waitFor: { text: 'Launch weekly sync' },
    demo: 'The weekly sync\'s meeting window: the chat so far, a current topic and an ended one with notes, spoken lines in the chat (a guest knocks with `curl -X POST localhost:47900/__standin/meeting/join-request -d \'{"request":{"id":"mjr_sync_2","eventId":"cal_event_launch_sync","displayName":"Alex from the agency"}}\'`).',
  },
  // ---- public pages and invitations
  {
    id: 'public-app',
    title: 'Public App: Launch checklist board',
    expectedToFail: [{ issue: 68, reason: "a public App's page keeps the light colours in the dark appearance", rules: ['dark-appearance'] }],
    route: '/app/app_launch_board',
    waitFor: { text: 'Launch checklist board' },
    demo: 'A public App, as a guest sees it.',
  },
  {
    id: 'public-app-team-only',
    expectedToFail: [
      { issue: 68, reason: 'the App asks its guest bridge although access is refused, and the 403 lands in the console', rules: ['console-error'] },
      { issue: 68, reason: "a public App's page keeps the light colours in the dark appearance", rules: ['dark-appearance'] },
    ],
    title: 'Public App: team only',
    route: '/app/app_demo_team_only',
    waitFor: { text: 'You don’t have access' },
    demo: 'A public App open to the team only.',
  },
  {
    id: 'join-invite',
    title: 'Invitation link: joins at once',
    route: '/join/harbor-lab-invite',
    waitFor: { text: 'Harbor Lab' },
    demo: 'An invitation link to Harbor Lab that joins at once.',
  },
  {
    id: 'join-approval',
    title: 'Invitation link: waits for an admin',
    route: '/join/harbor-lab-approval',
    waitFor: { text: 'Harbor Lab' },
    demo: 'An invitation link that waits for an admin.',
  },
  {
    id: 'connect-launch',
    title: 'Shared-tarvel invitation: launch-plan',
    route: '/connect/accept?token=demo-invite-northwind-launch',
    waitFor: { text: 'Northwind Traders' },
    demo: 'A shared-tarvel invitation from Northwind Traders whose "launch-plan" collides, so the alias starts as "launch-plan-2".',
  },
  {
    id: 'connect-press',
    title: 'Shared-tarvel invitation: a link that expires soon',
    route: '/connect/accept?token=demo-invite-northwind-press',
    waitFor: { text: 'Northwind Traders' },
    demo: 'A share link that expires in 90 minutes, in the warning tone.',
  },
  // ---- the settings window: the member's own pages
  ...(
    [
      ['profile', 'Profile', 'Just you. Your password and sign-in methods', 'The member\'s profile: a bio, time zone Europe/Lisbon chosen by hand, working and preferred meeting hours, an e-mail still to verify; the page list with "3 need you", "3 public links" on Shared externally and the set-up entry "2 of 3 · Connect a Slack workspace".', { webkit: { shows: 'Search settings' } }],
      ['appearance', 'Appearance', 'How Tarvels looks for you', 'Appearance: the eight themes and the backgrounds.'],
      ['notifications', 'Notifications', 'Send a test', 'Notifications, with "Send a test".'],
      ['sign-in', 'Sign-in', 'Password', 'The member\'s own sign-in: password set, Google linked, this device\'s version and updates.'],
      ['connected-accounts', 'Connected accounts', 'Reconnect', 'Slack connected as robin in "Harbor Lab", Drive in 2 Tarvels and Calendar needing "Reconnect".'],
      ['agents', 'Your agents', 'Demo laptop', '"Demo laptop" with a folder\'s problems and their fixes, "Studio desktop" under "1 computer not heard from recently", a project to record, memory backups, one that skipped files, a folder store\'s versions; Claude Code and ChatGPT under their families, a CLI login, "Office desktop" beside this device.',
        {
          exceptions: [{ pattern: /^amst_[a-z0-9_]+$/, why: 'the restore command to copy names the memory store by its id' }],
          expectedToFail: [{ issue: 69, reason: 'a computer\'s line shows its device key ("Linux · CLI 2.4.0 · dk_demo_laptop")', rules: ['raw-enumeration', 'raw-identifier'] }],
        },
      ],
      ['agents/chatgpt?client=codex-desktop', 'AI app set-up: Codex', 'Connect ChatGPT / Codex Desktop', 'The AI app set-up, where every verification check is answered as Codex.'],
      ['ai-runs', 'Running Skills', 'When you run something in the agent pane', 'The run choices this app remembers, each with "Forget".'],
      ['privacy-analytics', 'Privacy & analytics', 'About', 'The choice, deletion, website-analytics and About sections (for the detailed controls: `curl -X POST localhost:47900/__standin/measurement/privacy -d \'{"expandedControls":true,"expandedCaptureEnabled":true}\'`).'],
    ] as [string, string, string, string, Partial<Row>?][]
  ).map(([path, title, text, demo, extra]): Row => ({
    id: `settings-${path.split('?')[0].replace(/\//g, '-')}${path.includes('client=') ? '-codex' : ''}`,
    title: `Settings: ${title}`,
    route: ws(`/settings/${path}`),
    window: 'settings',
    waitFor: { text },
    demo,
    ...extra,
  })),
  {
    id: 'settings-search',
    title: 'Settings: search',
    route: ws('/settings/profile'),
    window: 'settings',
    waitFor: { role: 'searchbox', name: 'Search settings' },
    actions: [{ does: 'presses "/" to search', press: '/', shows: { css: '[role=searchbox]:focus, input[type=search]:focus' } }],
    demo: 'Search with "/".',
  },
  {
    id: 'settings-old-address',
    title: 'Settings: an old address',
    route: ws('/account-portal/integrations'),
    window: 'settings',
    expectedToFail: [providerPage('Slack')],
    waitFor: { role: 'searchbox', name: 'Search settings' },
    demo: 'Old addresses such as account-portal/integrations lead to their pages.',
  },
  // ---- the settings window: the workspace's pages
  ...(
    [
      ['setup', 'Setup', { role: 'heading', name: 'Steps' }, 'The workspace\'s set-up: the steps a new workspace needs, then the ones worth doing.', { expectedToFail: [{ issue: 71, reason: 'reached from another settings page, the workspace\'s Setup page shows its title and nothing under it (opened afresh it shows its steps)', rules: ['not-shown'], intermittent: true }] }],
      ['profile', 'Profile', { role: 'heading', name: 'Profile', exact: true }, 'The workspace\'s profile.'],
      ['members', 'Members', 'Sync Slack users', 'Five active members and one deactivated, an e-mail-only contact, two join requests, an e-mail invitation and an invite link, the verified domain harbor-lab.example and #onboarding as the default Tarvel; members linked to Slack users and GitHub logins.'],
      ['sign-in', 'Sign-in', 'Enterprise SSO', 'Password, Google and Enterprise SSO allowed, Mira only on a password so turning Password off offers "Save despite impact", Google Workspace "Harbor Lab · harbor-lab.example" with just-in-time provisioning.'],
      ['shared-externally', 'Shared externally', 'Northwind Studio', 'Three public links, "Launch" shared out with Northwind Studio and "Joint ops" from Pier Labs.'],
      ['secrets', 'Secrets', 'Check failed', 'A failed check, a value never set and a signing key.', { exceptions: [SECRET_SLOTS] }],
      ['audit-log', 'Audit log', 'Newest 100 of 143', '"Newest 100 of 143".',
        {
          exceptions: [{ pattern: /^(user|acct|slk)_[A-Za-z0-9_]+$/, why: "the audit log names each target by the service's id" }],
          expectedToFail: [{ issue: 71, reason: 'a row shows its target\'s type as the service names it ("slack_connection")', rules: ['raw-enumeration'] }],
        },
      ],
      ['reactions', 'Emoji & Reactions', ':party_parrot:', ':party_parrot: and :shipit: in the library, the policy, the reaction studio.', { exceptions: [SHORTCODES, REACTION_NAMES] }],
      ['email', 'Email', 'launch@harbor-lab.example', 'launch@harbor-lab.example receiving, research@harbor-lab.example paused.'],
      ['data-adapters', 'Data adapters', 'CRM contacts', '"CRM contacts" without an owner under "Needs you", "Billing" published #2, "Survey results" disabled.'],
      ['slack', 'Slack', { role: 'heading', name: 'Slack', exact: true }, 'The workspace\'s Slack connection.', { expectedToFail: [providerPage('Slack')] }],
      ['discord', 'Discord', { role: 'heading', name: 'Discord', exact: true }, 'The workspace\'s Discord connection.', { expectedToFail: [providerPage('Discord')] }],
      ['github', 'GitHub', { role: 'heading', name: 'GitHub', exact: true }, 'The workspace\'s GitHub connection.', { expectedToFail: [providerPage('GitHub')] }],
      ['google', 'Google', { role: 'heading', name: 'Google', exact: true }, 'The workspace\'s Google connection.', { expectedToFail: [providerPage('Google')] }],
    ] as [string, string, string | Target, string, Partial<Row>?][]
  ).map(([path, title, text, demo, extra]): Row => ({
    id: `workspace-${path}`,
    title: `Workspace settings: ${title}`,
    route: ws(`/settings/workspace/${path}`),
    window: 'settings',
    waitFor: typeof text === 'string' ? { text } : text,
    demo,
    ...extra,
  })),
  // ---- a personal space
  {
    id: 'sam-team-setup',
    title: 'A personal space to turn into a team',
    route: '/sam-notes/team-setup',
    window: 'team-setup',
    account: 'sam',
    waitFor: { role: 'heading' },
    demo: 'Signed in as sam@example.com / tarvels-demo: Sam\'s personal space with its own two tarvels to share ("reading-notes", the archived "lisbon-trip-2024"), Harbor Lab only as a company match, `harbor-lab` taken.',
  },
];

// What every screen of a window shares today, with the issue that mends it.
const EVERY_WINDOW: readonly Mark[] = [];
// The workspace frame: the sidebar, the top bar and the activity feed
// beside every tarvel screen.
const FRAME: readonly Mark[] = [];

export function sharedMarks(id: string): readonly Mark[] {
  const row = SCREENS.find((r) => r.id === id);
  if (!row) return [];
  const window = row.window ?? 'main';
  return [...EVERY_WINDOW, ...(window === 'main' && row.route.startsWith(`/${WORKSPACE}`) ? FRAME : [])];
}

// The seed's account a row signs in with.
export function accountOf<T extends { email: string; workspace: string }>(accounts: readonly T[], who: 'sam' | undefined): T {
  const found = who === 'sam' ? accounts.find((a) => a.email === 'sam@example.com' && a.workspace === 'sam-notes') : accounts[0];
  if (!found) throw new Error(`the demo's seed has no account for ${who ?? 'the demo'}`);
  return found;
}
