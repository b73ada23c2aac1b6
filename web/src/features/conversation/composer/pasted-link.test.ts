// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { pastedObjectId, pastedReferenceRun } from './pasted-link.ts';

const RELEASE = 'https://tarvels.app';
const LOCAL = 'http://localhost:5173';

describe('a pasted link', () => {
  it.each([
    ['a document of this product', 'https://tarvels.app/acme/tarvels/launch/artifacts/doc_brief', RELEASE, 'doc_brief'],
    ['on a subdomain, with blanks around it', '  https://eu.tarvels.app/acme/tarvels/launch/artifacts/dt_costs \n', RELEASE, 'dt_costs'],
    ['a task named in the query', 'https://tarvels.app/acme/tarvels/launch?task=tdl_week', RELEASE, 'tdl_week'],
    ['a local link in a local build', 'http://localhost:5173/acme/tarvels/launch/artifacts/app_board', LOCAL, 'app_board'],
    ['a local link in a release build', 'http://localhost:5173/acme/tarvels/launch/artifacts/doc_brief', RELEASE, null],
    ['another site', 'https://example.com/acme/tarvels/launch/artifacts/doc_brief', RELEASE, null],
    ['a tarvel page without an object', 'https://tarvels.app/acme/tarvels/launch/build', RELEASE, null],
    ['a message, which has no pill', 'https://tarvels.app/acme/tarvels/launch/threads/tmsg_1', RELEASE, null],
    ['a link among words', 'see https://tarvels.app/acme/tarvels/launch/artifacts/doc_brief', RELEASE, null],
    ['not a link', 'doc_brief', RELEASE, null],
  ])('%s gives %s', (_name, text, origin, id) => {
    expect(pastedObjectId(text, origin)).toBe(id);
  });

  it('names the pill by the title the suggestion data know, else by the id', () => {
    const data = { documents: [{ id: 'doc_brief', title: 'Launch brief' }], datatables: [], calendarEvents: [], tarvels: [], artifacts: [] } as never;
    expect(pastedReferenceRun('doc_brief', data)).toEqual({ type: 'embed', id: 'doc_brief', label: 'Launch brief' });
    expect(pastedReferenceRun('doc_other', data)).toEqual({ type: 'embed', id: 'doc_other', label: 'doc_other' });
    expect(pastedReferenceRun('doc_other', null)).toMatchObject({ label: 'doc_other' });
  });
});
