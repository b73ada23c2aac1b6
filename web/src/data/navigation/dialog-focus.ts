// Menu and key navigation leaves a focused modal surface alone: the keys
// belong to it then. The kit marks its modal surfaces, so the rule is its.
export { isFocusInDialog } from '@ground/dialog-focus/index.ts';
