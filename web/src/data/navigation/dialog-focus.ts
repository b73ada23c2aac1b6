// Menu and key navigation leaves a focused modal surface alone: the keys
// belong to it then. The kit marks its modal surfaces, so the rule is its
// (taken from its light module, not its door, to keep the kit out of the
// first frame).
export { isFocusInDialog } from '@ground/kit/dialog-focus.ts';
