// Menu and key navigation leaves a focused dialog alone: the keys belong
// to the dialog then.
export function isFocusInDialog(doc: Document = document): boolean {
  const active = doc.activeElement;
  return active instanceof Element && active.closest('[role="dialog"], [role="alertdialog"]') !== null;
}
