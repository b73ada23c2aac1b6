// Which presses may start dragging a task: fields, editable text and menu
// items keep their own pointer, unless marked as a drag handle.
export const DRAG_DISTANCE_PX = 6;
export const TOUCH_HOLD_MS = 180;
export const TOUCH_TOLERANCE_PX = 8;

const KEEPS_POINTER = 'input, textarea, select, [contenteditable=""], [contenteditable="true"], [role="menuitem"]';

interface Closest {
  closest(selector: string): unknown;
}

export function dragMayStart(target: Closest | null): boolean {
  if (!target || typeof target.closest !== 'function') return true;
  if (target.closest('[data-todo-drag-allow]')) return true;
  return !target.closest(KEEPS_POINTER);
}
