// What the workspace frame tells every screen inside it: who is signed in
// where, the current tarvel's chrome and the frame's navigation.
export * from './context.ts';
