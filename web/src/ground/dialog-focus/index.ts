// Whether keyboard focus sits in a modal surface: a unit apart from the kit,
// so that navigation, which asks on every menu key, does not load the kit's
// libraries with the first frame.
export { isFocusInDialog, MODAL_SURFACE_ATTRIBUTE } from './dialog-focus.ts';
