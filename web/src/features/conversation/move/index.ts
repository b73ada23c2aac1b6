// "Move to Tarvel…" for threads and artifacts.
export * from './move.ts';
export { MoveToTarvelDialog, type MoveToTarvelDialogProps } from './MoveToTarvelDialog.tsx';
