// Message actions: the hover toolbar, the right-click menu, the delete
// dialog and the edit field.
export {
  DeleteMessageDialog,
  MessageActions,
  MessageContextMenu,
  MessageEditor,
  type Clipboard,
  type MessageActionHandlers,
  type MessageActionsProps,
  type MessageEditorProps,
} from './MessageActions.tsx';
export * from './rules.ts';
