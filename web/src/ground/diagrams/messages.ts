// What a diagram block says when it cannot show its picture.
export const DIAGRAM_MESSAGES = {
  tooLong: 'Diagram exceeds 20,000 characters.',
  tooLarge: 'Rendered diagram is too large.',
  invalidSvg: 'Renderer did not produce a valid SVG.',
  timedOut: 'Diagram rendering timed out.',
  cancelled: 'Diagram rendering cancelled.',
  failed: 'Diagram rendering failed.',
  noStart: 'Diagram renderer could not start.',
  notSent: 'Diagram request could not be sent.',
  couldNotRender: 'Diagram could not be rendered.',
  rendering: 'Rendering diagram...',
} as const;

export const MAX_SOURCE = 20_000;
export const MAX_OUTPUT = 2_000_000;
export const RENDER_LIMIT_MS = 10_000;

export class DiagramError extends Error {
  override name = 'DiagramError';
}

export function abortError(): DiagramError {
  return new DiagramError(DIAGRAM_MESSAGES.cancelled);
}
