// What a failed copy to the clipboard says, in the runner set-up and in the
// hand-off of a run.
export const COPY_FAILED = "Couldn't copy. Select the text instead.";
