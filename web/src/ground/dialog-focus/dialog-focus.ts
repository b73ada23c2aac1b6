// The kit marks its modal surfaces with this attribute; navigation and the
// kit's own shortcuts read it.
export const MODAL_SURFACE_ATTRIBUTE = 'data-modal-surface';

// True while keyboard focus is inside a dialog, alert dialog, sheet or
// drawer; the shortcuts of the workspace are refused then.
export function isFocusInDialog(doc: Document = document): boolean {
  const active = doc.activeElement;
  return Boolean(active && active.closest(`[${MODAL_SURFACE_ATTRIBUTE}], [role="dialog"][aria-modal="true"], [role="alertdialog"]`));
}
