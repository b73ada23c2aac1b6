// The service stand-in still names this path; it goes once the stand-in
// imports the interface's own place (app/measurement).
export * from '../app/measurement/receipt-prefix.ts';
