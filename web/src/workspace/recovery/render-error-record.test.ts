// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { GraphQLNetworkError } from '@data/transport/index.ts';
import { renderErrorRecord } from './render-error-record.ts';

const PAGE = { route: '/acme/tarvels/launch#top', online: true, visibility: 'visible' };

function lines(error: unknown, page = PAGE) {
  return renderErrorRecord(error, '\n    at Broken\n    at App', page).split('\n');
}

describe('the record of a caught render error', () => {
  it('names the framework, then the diagnostics, the component stack and the stack', () => {
    const error = new Error('Boom');
    const [first, diagnostics, component] = lines(error);
    expect(first).toBe('React render error: Boom');
    expect(diagnostics).toBe('Diagnostics: name=Error route=/acme/tarvels/launch#top online=true visibility=visible');
    expect(component).toBe('Component stack: at Broken');
    expect(renderErrorRecord(error, null, PAGE)).toContain('\nStack: ' + error.stack);
  });

  it('carries the request of a transport error and its cause', () => {
    const cause = new TypeError('Failed to fetch');
    const error = new GraphQLNetworkError(cause, { operationName: 'connectAcceptDesktopPreviewQuery', requestId: 'req_1', errorId: 'err_1' });
    const text = renderErrorRecord(error, '', { ...PAGE, online: false, visibility: 'hidden' });
    expect(text.split('\n')[1]).toBe(
      'Diagnostics: name=GraphQLNetworkError operation=connectAcceptDesktopPreviewQuery requestId=req_1 errorId=err_1 route=/acme/tarvels/launch#top online=false visibility=hidden',
    );
    expect(text).toContain('\nCause: TypeError: Failed to fetch\n' + cause.stack);
  });

  it.each([
    ['a record', { code: 7 }, 'Cause: {"code":7}'],
    ['a text', 'socket closed', 'Cause: "socket closed"'],
  ])('writes a cause that is %s as JSON text', (_name, cause, line) => {
    expect(lines(new Error('Outer', { cause })).at(-1)).toBe(line);
  });

  it('takes a thrown value that is not an error as its text', () => {
    expect(lines('plain text').slice(0, 2)).toEqual(['React render error: plain text', 'Diagnostics: name=string route=/acme/tarvels/launch#top online=true visibility=visible']);
  });
});
