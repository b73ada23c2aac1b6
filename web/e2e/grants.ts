// The facility commands that every window may call; any other facility
// command is refused, as the application's permission table does.
const GRANTED: Record<string, string[]> = {
  app: ['bundle_type', 'identifier', 'name', 'register_listener', 'remove_listener', 'supports_multiple_windows', 'version', 'shell_version'],
  event: ['emit', 'emit_to', 'listen', 'unlisten'],
  image: ['from_bytes', 'from_path', 'new', 'rgba', 'size'],
  menu: [
    'append', 'create_default', 'get', 'insert', 'is_checked', 'is_enabled', 'items', 'new', 'popup', 'prepend', 'remove',
    'remove_at', 'set_accelerator', 'set_as_app_menu', 'set_as_help_menu_for_nsapp', 'set_as_window_menu',
    'set_as_windows_menu_for_nsapp', 'set_checked', 'set_enabled', 'set_icon', 'set_text', 'text',
  ],
  path: ['basename', 'dirname', 'extname', 'is_absolute', 'join', 'normalize', 'resolve', 'resolve_directory'],
  resources: ['close'],
  tray: [
    'get_by_id', 'new', 'remove_by_id', 'set_icon', 'set_icon_as_template', 'set_icon_with_as_template', 'set_menu',
    'set_show_menu_on_left_click', 'set_temp_dir_path', 'set_title', 'set_tooltip', 'set_visible',
  ],
  webview: ['create_webview_window', 'get_all_webviews', 'internal_toggle_devtools', 'webview_position', 'webview_size'],
  window: [
    'activity_name', 'available_monitors', 'current_monitor', 'cursor_position', 'get_all_windows', 'inner_position',
    'inner_size', 'is_always_on_top', 'is_closable', 'is_decorated', 'is_enabled', 'is_focused', 'is_fullscreen',
    'is_maximizable', 'is_maximized', 'is_minimizable', 'is_minimized', 'is_resizable', 'is_visible',
    'monitor_from_point', 'outer_position', 'outer_size', 'primary_monitor', 'scale_factor', 'scene_identifier', 'theme',
    'title', 'center', 'close', 'internal_toggle_maximize', 'maximize', 'minimize', 'set_focus', 'set_fullscreen',
    'set_size', 'set_title', 'show', 'start_dragging', 'start_resize_dragging', 'toggle_maximize', 'unmaximize',
    'unminimize',
  ],
  decoration: ['show_snap_overlay'],
  'deep-link': ['get_current'],
  dialog: ['open'],
  log: ['log'],
  notification: [
    'batch', 'cancel', 'check_permissions', 'create_channel', 'delete_channel', 'get_active', 'get_pending',
    'is_permission_granted', 'list_channels', 'notify', 'permission_state', 'register_action_types',
    'register_listener', 'remove_active', 'request_permission', 'show',
  ],
  opener: ['open_url', 'reveal_item_in_dir'],
  store: ['clear', 'delete', 'entries', 'get', 'get_store', 'has', 'keys', 'length', 'load', 'reload', 'reset', 'save', 'set', 'values'],
  updater: ['check', 'download', 'download_and_install', 'install'],
};

const GRANTED_NAMES = new Set(
  Object.entries(GRANTED).flatMap(([key, commands]) => commands.map((c) => `plugin:${key}|${c}`)),
);

export function isGranted(command: string): boolean {
  return GRANTED_NAMES.has(command);
}
